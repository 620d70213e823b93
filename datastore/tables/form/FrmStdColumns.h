// The columns of TB_FRMSTD in the column-table builder's form, by the layouts that have them: columns 1 to 30
// (every layout), 31 and 32 (from version 12), 33 and 34 (from version 13), 35 to 37 (the current layout). Each
// expands after `TableBuilder<R>(...)` with `R` the layout's record and `ColType`, `Search` in scope.
#pragma once

#define ZRL_FRMSTD_COLUMNS_1_30                                                                                        \
    .column("FMSraw_name", ColType::Text, 61)                                                                          \
        .text("FMSform_name", &R::FormName)                                                                            \
        .search(&R::SearchFormName, Search::Text)                                                                      \
        .text("FMScall_name", &R::CallName)                                                                            \
        .search(&R::SearchCallName, Search::Text)                                                                      \
        .text("FMSfeature_name", &R::FeatureName, 64)                                                                  \
        .search(&R::SearchFeatureName, Search::Text)                                                                   \
        .text("FMS2d_shape_file", &R::_2dShapeFile)                                                                    \
        .search(&R::Search2dShapeFile, Search::Text)                                                                   \
        .text("FMSdown_symbol_file", &R::DownSymbolFile)                                                               \
        .search(&R::SearchDownSymbolFile, Search::Text)                                                                \
        .text("FMSstudy_file", &R::StudyFile)                                                                          \
        .search(&R::SearchStudyFile, Search::Text)                                                                     \
        .yesNo("FMSlearn_pos", &R::LearnPos)                                                                           \
        .search(&R::SearchLearnPos, Search::YesNo)                                                                     \
        .int32("FMSedge_num", &R::EdgeNum)                                                                             \
        .search(&R::SearchEdgeNum, Search::IntRange, &R::EdgeNumTo)                                                    \
        .int32("FMSloop_num", &R::LoopNum)                                                                             \
        .search(&R::SearchLoopNum, Search::IntRange, &R::LoopNumTo)                                                    \
        .real("FMSarea", &R::Area)                                                                                     \
        .search(&R::SearchArea, Search::RealRange, &R::AreaTo)                                                         \
        .real("FMShight", &R::Hight)                                                                                   \
        .search(&R::SearchHight, Search::RealRange, &R::HightTo)                                                       \
        .int16("FMSbase_direc", &R::BaseDirec)                                                                         \
        .search(&R::SearchBaseDirec, Search::Int)                                                                      \
        .real("FMSrev_angle", &R::RevAngle)                                                                            \
        .search(&R::SearchRevAngle, Search::RealRange, &R::RevAngleTo)                                                 \
        .int16("FMSbase_pos", &R::BasePos)                                                                             \
        .search(&R::SearchBasePos, Search::Int)                                                                        \
        .real("FMSbase_rev_x", &R::BaseRevX)                                                                           \
        .search(&R::SearchBaseRevX, Search::RealRange, &R::BaseRevXTo)                                                 \
        .real("FMSbase_rev_y", &R::BaseRevY)                                                                           \
        .search(&R::SearchBaseRevY, Search::RealRange, &R::BaseRevYTo)                                                 \
        .column("FMScreate_place", ColType::Text, 129)                                                                 \
        .text("FMScomment", &R::Comment)                                                                               \
        .search(&R::SearchComment, Search::Text)                                                                       \
        .yesNo("FMSspecial", &R::Special)                                                                              \
        .search(&R::SearchSpecial, Search::YesNo)                                                                      \
        .real("FMSnormal_angle", &R::NormalAngle)                                                                      \
        .search(&R::SearchNormalAngle, Search::RealRange, &R::NormalAngleTo)                                           \
        .text("FMSmodify_date", &R::ModifyDate)                                                                        \
        .search(&R::SearchModifyDate, Search::Text)                                                                    \
        .int16("FMSform_type", &R::FormType)                                                                           \
        .search(&R::SearchFormType, Search::Int)                                                                       \
        .yesNo("FMSchange_symbol_file", &R::ChangeSymbolFile)                                                          \
        .search(&R::SearchChangeSymbolFile, Search::YesNo)                                                             \
        .text("FMSsymbol_file_name", &R::SymbolFileName)                                                               \
        .search(&R::SearchSymbolFileName, Search::Text)                                                                \
        .yesNo("FMSinsert_note_tag", &R::InsertNoteTag)                                                                \
        .search(&R::SearchInsertNoteTag, Search::YesNo)                                                                \
        .text("FMStag", &R::Tag)                                                                                       \
        .search(&R::SearchTag, Search::Text)                                                                           \
        .yesNo("FMSchange_note_tag", &R::ChangeNoteTag)                                                                \
        .search(&R::SearchChangeNoteTag, Search::YesNo)                                                                \
        .text("FMSerror_tag", &R::ErrorTag)                                                                            \
        .search(&R::SearchErrorTag, Search::Text)                                                                      \
        .text("FMSerror_suffix", &R::ErrorSuffix)                                                                      \
        .search(&R::SearchErrorSuffix, Search::Text)

#define ZRL_FRMSTD_COLUMNS_31_32                                                                                       \
    .yesNo("FMSchange_down_symbol_file", &R::ChangeDownSymbolFile)                                                     \
        .search(&R::SearchChangeDownSymbolFile, Search::YesNo)                                                         \
        .text("FMSdown_symbol_file_name", &R::DownSymbolFileName)                                                      \
        .search(&R::SearchDownSymbolFileName, Search::Text)

#define ZRL_FRMSTD_COLUMNS_33_34                                                                                       \
    .yesNo("FMSprocess_suppress", &R::ProcessSuppress)                                                                 \
        .search(&R::SearchProcessSuppress, Search::YesNo)                                                              \
        .yesNo("FMSflip_updown_direction", &R::FlipUpDownDirection)                                                    \
        .search(&R::SearchFlipUpDownDirection, Search::YesNo)

#define ZRL_FRMSTD_COLUMNS_35_37                                                                                       \
    .yesNo("FMSinsert_forming_name", &R::InsertFormingName)                                                            \
        .search(&R::SearchInsertFormingName, Search::YesNo)                                                            \
        .text("FMSerror_suffix_forming", &R::ErrorSuffixForming)                                                       \
        .search(&R::SearchErrorSuffixForming, Search::Text)                                                            \
        .yesNo("FMSadd_leader_line", &R::AddLeaderLine)                                                                \
        .search(&R::SearchAddLeaderLine, Search::YesNo)
