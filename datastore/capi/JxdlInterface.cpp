#include "datastore/capi/JxdlInterface.h"

#include "datastore/tables/form/SJxFrmBas.h"
#include "datastore/tables/form/SJxFrmStd.h"
#include "datastore/tables/form/SJxFrmTyp.h"
#include "datastore/tables/form/SJxMnfDat.h"
#include "datastore/tables/form/SJxUseDsn.h"
#include "datastore/tables/form/SJxUseLrn.h"
#include "datastore/tables/form/SJxUseMnf.h"
#include "datastore/tables/form/SJxUseStf.h"
#include "datastore/tables/matr/SJxBndDat.h"
#include "datastore/tables/matr/SJxItrRng.h"
#include "datastore/tables/matr/SJxRawMst.h"
#include "datastore/tables/matr/SJxRawTrn.h"
#include "datastore/tables/matr/SJxUnfDat.h"
#include "datastore/tables/optn/analysis/SJxFhlAnl.h"
#include "datastore/tables/optn/analysis/SJxFrmSep.h"
#include "datastore/tables/optn/analysis/SJxShpAnl.h"
#include "datastore/tables/optn/analysis/SJxSmlSld.h"
#include "datastore/tables/optn/system/SJxDefAtt.h"
#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "datastore/tables/tool/SJxChkTol.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_set>

using zrl::WStr;

namespace {

// --- Handles ------------------------------------------------------------------------------------------------

// The table objects this interface made and has not destroyed: a handle is used only when it is one of them.
class LiveHandles {
public:
    void add(SJxDbBase* table) {
        const std::lock_guard lock(mutex_);
        tables_.insert(table);
    }
    bool remove(SJxDbBase* table) {
        const std::lock_guard lock(mutex_);
        return tables_.erase(table) == 1;
    }
    SJxDbBase* find(void* handle) {
        const std::lock_guard lock(mutex_);
        const auto it = tables_.find(static_cast<SJxDbBase*>(handle));
        return it == tables_.end() ? nullptr : *it;
    }

private:
    std::mutex mutex_;
    std::unordered_set<SJxDbBase*> tables_;
};

LiveHandles& Handles() {
    static LiveHandles handles;
    return handles;
}

// Runs `call` so that nothing thrown leaves the interface: a failure answers 0.
template <class Call> int32_t Guarded(Call&& call) noexcept {
    try {
        return call();
    } catch (...) {
        return 0;
    }
}

// Calls `call` with the handle's table object as the first of `Classes` it is of (no listed class derives
// from another, so at most one can match): its answer; 0 for an invalid handle or a table of another class.
template <class... Classes, class Call> int32_t Visit(void* handle, [[maybe_unused]] Call&& call) noexcept {
    return Guarded([&]() -> int32_t {
        SJxDbBase* table = Handles().find(handle);
        if constexpr (sizeof...(Classes) == 0) {
            return 0;
        } else {
            int32_t result = 0;
            const auto tryClass = [&]<class C>(C*) {
                C* typed = table ? dynamic_cast<C*>(table) : nullptr;
                if (typed)
                    result = call(*typed);
                return typed != nullptr;
            };
            (void)(tryClass(static_cast<Classes*>(nullptr)) || ...);
            return result;
        }
    });
}

// Calls `call` with the handle's table object, whatever its class.
template <class Call> int32_t WithTable(void* handle, Call&& call) noexcept {
    return Guarded([&]() -> int32_t {
        SJxDbBase* table = Handles().find(handle);
        return table ? call(*table) : 0;
    });
}

// --- Texts --------------------------------------------------------------------------------------------------

// The width (terminator included) of the text a getter of class `C` hands out when the caller gives no size.
template <class C, std::size_t Chars> struct Width {
    using Class = C;
    static constexpr std::size_t chars = Chars;
};
#define JXDL_FIELD(Record, Member) std::extent_v<decltype(Record::Member)>

// Writes `text` with its terminator into `buffer` of `chars` units: true; the empty text, false, when it does
// not fit.
bool CopyOut(const WStr& text, char16_t* buffer, std::size_t chars) {
    if (chars == 0)
        return false;
    if (text.size() >= chars) {
        buffer[0] = u'\0';
        return false;
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = u'\0';
    return true;
}

// A text getter: `get(table, text)` on the first class of `Widths` the object is of. `bufferChars` is the
// caller's buffer size, or negative for the unsized form (the class's width). The buffer receives the text, or
// the empty text when no class matched or the text does not fit (then the answer is 0).
template <class... Widths, class Get>
int32_t GetText(void* handle, char16_t* buffer, int64_t bufferChars, [[maybe_unused]] Get&& get) noexcept {
    if (!buffer || bufferChars == 0)
        return 0;
    return Guarded([&]() -> int32_t {
        WStr text;
        std::size_t capacity = 1;
        int32_t result = 0;
        SJxDbBase* table = Handles().find(handle);
        if constexpr (sizeof...(Widths) > 0) {
            const auto tryClass = [&]<class W>(W*) {
                auto* typed = table ? dynamic_cast<typename W::Class*>(table) : nullptr;
                if (typed) {
                    result = get(*typed, text);
                    capacity = W::chars;
                }
                return typed != nullptr;
            };
            (void)(tryClass(static_cast<Widths*>(nullptr)) || ...);
        }
        if (bufferChars > 0)
            capacity = static_cast<std::size_t>(bufferChars);
        return CopyOut(text, buffer, capacity) ? result : 0;
    });
}

constexpr int64_t kUnsized = -1;
// The buffer of a full file path, terminator included.
constexpr std::size_t kPathChars = 260;

// --- Kinds --------------------------------------------------------------------------------------------------

template <class C> SJxDbBase* Make() {
    return new C();
}

// The class of a kind number; null for a number that is no kind here.
SJxDbBase* (*FactoryOf(int16_t kind))() {
    switch (kind) {
    case 1:
        return &Make<SJxUseDsn>;
    case 2:
        return &Make<SJxUseMnf>;
    case 3:
        return &Make<SJxFrmTyp>;
    case 4:
        return &Make<SJxRawMst>;
    case 5:
        return &Make<SJxRawTrn>;
    case 6:
        return &Make<SJxUnfCon>;
    case 7:
        return &Make<SJxFhlAnl>;
    case 10:
        return &Make<SJxShpAnl>;
    case 11:
        return &Make<SJxFrmBas>;
    case 12:
        return &Make<SJxFrmStd>;
    case 14:
        return &Make<SJxUnfDat>;
    case 15:
        return &Make<SJxBndDat>;
    case 16:
        return &Make<SJxMnfDat>;
    case 17:
        return &Make<SJxSmlSld>;
    case 18:
        return &Make<SJxDefAtt>;
    case 20:
        return &Make<SJxFrmSep>;
    case 21:
        return &Make<SJxItrRng>;
    case 22:
        return &Make<SJxUseStf>;
    case 24:
        return &Make<SJxChkTol>;
    default:
        return nullptr;
    }
}

// The 16-bit mode behind the parameter of the group-usage tables (0 without one).
int16_t ModeOf(const void* parameter) {
    return parameter ? *static_cast<const int16_t*>(parameter) : int16_t{0};
}

template <class Rec> const Rec& RecordAt(const void* record) {
    return *static_cast<const Rec*>(record);
}

} // namespace

// --- Object life and navigation -----------------------------------------------------------------------------

JXDL_API int32_t JxdlCreate(int32_t kind, void** handle) {
    if (!handle)
        return 0;
    *handle = nullptr;
    const auto make = FactoryOf(static_cast<int16_t>(kind));
    if (!make)
        return 0;
    return Guarded([&]() -> int32_t {
        std::unique_ptr<SJxDbBase> table(make());
        Handles().add(table.get());
        *handle = table.release();
        return 1;
    });
}

JXDL_API int32_t JxdlDestroy(void* handle) {
    return Guarded([&]() -> int32_t {
        SJxDbBase* table = Handles().find(handle);
        if (!table || !Handles().remove(table))
            return 0;
        table->Close();
        delete table;
        return 1;
    });
}

JXDL_API int32_t JxdlSetCurrentRawName(void* handle, const char16_t* rawName) {
    if (!rawName)
        return 0;
    return WithTable(handle, [&](SJxDbBase& t) {
        t.SetCurrentRawName(rawName);
        return 1;
    });
}

JXDL_API int32_t JxdlDeleteRecord(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.DeleteRecord(); });
}
JXDL_API int32_t JxdlCommit(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.Commit(); });
}
JXDL_API int32_t JxdlGetRecordCount(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.GetRecordCount(); });
}
JXDL_API int32_t JxdlMove(void* handle, int32_t rows) {
    return WithTable(handle, [&](SJxDbBase& t) { return t.Move(rows); });
}
JXDL_API int32_t JxdlMoveFirst(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.MoveFirst(); });
}
JXDL_API int32_t JxdlMoveLast(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.MoveLast(); });
}
JXDL_API int32_t JxdlMoveNext(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.MoveNext(); });
}
JXDL_API int32_t JxdlMovePrev(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.MovePrev(); });
}
JXDL_API int32_t JxdlIsBOF(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.IsBOF(); });
}
JXDL_API int32_t JxdlIsEOF(void* handle) {
    return WithTable(handle, [](SJxDbBase& t) { return t.IsEOF(); });
}

// --- Opening, searching and whole records -------------------------------------------------------------------

namespace {

// The table classes of each way of opening.
#define JXDL_USAGE_TABLES SJxUseDsn, SJxUseMnf, SJxUseStf
#define JXDL_PLAIN_TABLES SJxRawMst, SJxRawTrn, SJxFrmTyp, SJxChkTol
#define JXDL_MATERIAL_GROUP_TABLES SJxFrmStd, SJxBndDat, SJxFrmBas, SJxMnfDat
#define JXDL_OPTION_TABLES SJxUnfCon, SJxFhlAnl, SJxShpAnl, SJxSmlSld, SJxDefAtt, SJxFrmSep
#define JXDL_ALL_TABLES                                                                                                \
    JXDL_USAGE_TABLES, SJxUseLrn, JXDL_PLAIN_TABLES, JXDL_MATERIAL_GROUP_TABLES, SJxItrRng, SJxUnfDat,                 \
        JXDL_OPTION_TABLES

// The record type of each table class.
template <class C> struct RecordOf;
#define JXDL_RECORD(Class)                                                                                             \
    template <> struct RecordOf<Class> { using type = tag##Class; };
JXDL_RECORD(SJxUseDsn)
JXDL_RECORD(SJxUseMnf)
JXDL_RECORD(SJxUseStf)
JXDL_RECORD(SJxRawMst)
JXDL_RECORD(SJxRawTrn)
JXDL_RECORD(SJxFrmTyp)
JXDL_RECORD(SJxChkTol)
JXDL_RECORD(SJxFrmBas)
JXDL_RECORD(SJxMnfDat)
JXDL_RECORD(SJxFrmStd)
JXDL_RECORD(SJxBndDat)
JXDL_RECORD(SJxItrRng)
JXDL_RECORD(SJxUnfDat)
JXDL_RECORD(SJxUseLrn)
JXDL_RECORD(SJxUnfCon)
JXDL_RECORD(SJxFhlAnl)
JXDL_RECORD(SJxShpAnl)
JXDL_RECORD(SJxSmlSld)
JXDL_RECORD(SJxDefAtt)
JXDL_RECORD(SJxFrmSep)
#undef JXDL_RECORD

template <class C, class... Of> constexpr bool kIsOneOf = (std::is_same_v<C, Of> || ...);

template <class Table> using Record = typename RecordOf<Table>::type;

// Calls `call(table, criteria, scope...)` for a table searched by a record (`criteria` null when `parameter`
// is), with the scope its kind of table takes: the current raw material and group for the material-group
// tables, the current raw material for the inner-radius ranges.
template <class C, class Call> int32_t WithCriteria(C& table, const void* parameter, Call call) {
    const Record<C>* criteria = parameter ? &RecordAt<Record<C>>(parameter) : nullptr;
    if constexpr (kIsOneOf<C, JXDL_PLAIN_TABLES>)
        return call(table, criteria);
    else if constexpr (kIsOneOf<C, JXDL_MATERIAL_GROUP_TABLES>)
        return call(table, criteria, 1, 1);
    else
        return call(table, criteria, 1);
}

// The record calls of every table but SJxUseLrn, which has no record and answers 1.
template <class Call> int32_t VisitRecord(void* handle, Call call) {
    return Visit<JXDL_ALL_TABLES>(handle, [&](auto& t) -> int32_t {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(t)>, SJxUseLrn>)
            return 1;
        else
            return call(t);
    });
}

} // namespace

JXDL_API int32_t JxdlOpen(void* handle, const void* parameter) {
    return Visit<JXDL_ALL_TABLES>(handle, [&](auto& t) -> int32_t {
        using C = std::remove_cvref_t<decltype(t)>;
        if constexpr (kIsOneOf<C, JXDL_USAGE_TABLES, SJxUseLrn>)
            return ModeOf(parameter) == 0 ? t.Open() : 0; // another mode would leave the table unopened
        else if constexpr (kIsOneOf<C, JXDL_PLAIN_TABLES, JXDL_MATERIAL_GROUP_TABLES, SJxItrRng>)
            return WithCriteria(t, parameter, [](auto& table, const auto* criteria, auto... scope) -> int32_t {
                return criteria ? table.Open(*criteria, scope...) : table.Open(scope...);
            });
        else if constexpr (std::is_same_v<C, SJxUnfDat>)
            return t.Open(1, 1);
        else
            return t.Open();
    });
}

JXDL_API int32_t JxdlSerchRecord(void* handle, const void* parameter) {
    return Visit<JXDL_ALL_TABLES>(handle, [&](auto& t) -> int32_t {
        using C = std::remove_cvref_t<decltype(t)>;
        if constexpr (kIsOneOf<C, JXDL_USAGE_TABLES>) {
            const int16_t mode = ModeOf(parameter);
            return mode == 0 ? t.SerchRecord() : t.SerchRecord(mode == 1 ? 1 : 0);
        } else if constexpr (kIsOneOf<C, JXDL_PLAIN_TABLES, JXDL_MATERIAL_GROUP_TABLES, SJxItrRng>)
            return WithCriteria(t, parameter, [](auto& table, const auto* criteria, auto... scope) -> int32_t {
                return criteria ? table.SerchRecord(*criteria, scope...) : table.SerchRecord(scope...);
            });
        else
            return 1; // SJxUseLrn, the unfold factors and the option tables have no search
    });
}

JXDL_API int32_t JxdlGetRecord(void* handle, void* record) {
    if (!record)
        return 0;
    return VisitRecord(handle, [&](auto& t) -> int32_t {
        return t.GetRecord(*static_cast<Record<std::remove_cvref_t<decltype(t)>>*>(record));
    });
}

JXDL_API int32_t JxdlEditRecord(void* handle, const void* record) {
    if (!record)
        return 0;
    return VisitRecord(handle, [&](auto& t) -> int32_t {
        return t.EditRecord(RecordAt<Record<std::remove_cvref_t<decltype(t)>>>(record));
    });
}

JXDL_API int32_t JxdlAddRecord(void* handle, const void* record) {
    if (!record)
        return 0;
    return Visit<JXDL_ALL_TABLES>(handle, [&](auto& t) -> int32_t {
        using C = std::remove_cvref_t<decltype(t)>;
        if constexpr (kIsOneOf<C, JXDL_USAGE_TABLES, JXDL_PLAIN_TABLES>)
            return t.AddRecord(RecordAt<Record<C>>(record));
        else if constexpr (kIsOneOf<C, JXDL_MATERIAL_GROUP_TABLES, SJxItrRng>)
            return t.AddRecord(RecordAt<Record<C>>(record), nullptr); // the row of the current raw material
        else
            return 1; // SJxUseLrn, the unfold factors and the option tables add no rows here
    });
}

// --- Fields of the current row ------------------------------------------------------------------------------

#define JXDL_GET_NUMBER(Field, CType, ...)                                                                             \
    JXDL_API int32_t JxdlGet##Field(void* handle, CType* value) {                                                      \
        return value ? Visit<__VA_ARGS__>(handle, [&](auto& t) { return t.Get##Field(*value); }) : 0;                  \
    }
#define JXDL_EDIT_NUMBER(Field, CType, ...)                                                                            \
    JXDL_API int32_t JxdlEdit##Field(void* handle, CType value) {                                                      \
        return Visit<__VA_ARGS__>(handle, [&](auto& t) { return t.Edit##Field(value); });                              \
    }
#define JXDL_NUMBER(Field, CType, ...)                                                                                 \
    JXDL_GET_NUMBER(Field, CType, __VA_ARGS__)                                                                         \
    JXDL_EDIT_NUMBER(Field, CType, __VA_ARGS__)
#define JXDL_GET_TEXT(Field, ...)                                                                                      \
    JXDL_API int32_t JxdlGet##Field(void* handle, char16_t* buffer) {                                                  \
        return GetText<__VA_ARGS__>(handle, buffer, kUnsized, [](auto& t, WStr& s) { return t.Get##Field(s); });       \
    }                                                                                                                  \
    JXDL_API int32_t JxdlGet##Field##Ex(void* handle, char16_t* buffer, int32_t bufferChars) {                         \
        if (bufferChars <= 0)                                                                                          \
            return 0;                                                                                                  \
        return GetText<__VA_ARGS__>(handle, buffer, bufferChars, [](auto& t, WStr& s) { return t.Get##Field(s); });    \
    }
#define JXDL_EDIT_TEXT(Field, ...)                                                                                     \
    JXDL_API int32_t JxdlEdit##Field(void* handle, const char16_t* text) {                                             \
        return text ? Visit<__VA_ARGS__>(handle, [&](auto& t) { return t.Edit##Field(WStr(text)); }) : 0;              \
    }

// --- Raw materials (kind 4, SJxRawMst) and raw-name translations (kind 5, SJxRawTrn)

JXDL_GET_TEXT(Material, Width<SJxRawMst, 21>)
JXDL_EDIT_TEXT(Material, SJxRawMst)
JXDL_NUMBER(Thickness, double, SJxRawMst)
JXDL_NUMBER(Density, double, SJxRawMst)
JXDL_GET_TEXT(RawName, Width<SJxRawMst, JXDL_FIELD(tagSJxRawMst, RawName)>, Width<SJxFrmStd, 61>)
JXDL_EDIT_TEXT(RawName, SJxRawMst)
JXDL_GET_TEXT(RawNameSrc, Width<SJxRawTrn, JXDL_FIELD(tagSJxRawTrn, RawNameSrc)>)
JXDL_EDIT_TEXT(RawNameSrc, SJxRawTrn)
JXDL_GET_TEXT(RawNameDst, Width<SJxRawTrn, JXDL_FIELD(tagSJxRawTrn, RawNameDst)>)
JXDL_EDIT_TEXT(RawNameDst, SJxRawTrn)

// --- Forming types (kind 3)

JXDL_GET_TEXT(FormCmnt, Width<SJxFrmTyp, JXDL_FIELD(tagSJxFrmTyp, FormCmnt)>)
JXDL_EDIT_TEXT(FormCmnt, SJxFrmTyp)
JXDL_GET_TEXT(GuideFile, Width<SJxFrmTyp, JXDL_FIELD(tagSJxFrmTyp, GuideFile)>)
JXDL_EDIT_TEXT(GuideFile, SJxFrmTyp)
JXDL_NUMBER(CheckTool, int16_t, SJxFrmTyp)
JXDL_NUMBER(FeatureType, int16_t, SJxFrmTyp)
JXDL_GET_TEXT(StandardInfo, Width<SJxFrmTyp, JXDL_FIELD(tagSJxFrmTyp, StandardInfo)>)
JXDL_EDIT_TEXT(StandardInfo, SJxFrmTyp)

// --- Fields several tables share

JXDL_GET_TEXT(FormName, Width<SJxFrmTyp, JXDL_FIELD(tagSJxFrmTyp, FormName)>,
              Width<SJxFrmBas, JXDL_FIELD(tagSJxFrmBas, FormName)>,
              Width<SJxFrmStd, JXDL_FIELD(tagSJxFrmStd, FormName)>,
              Width<SJxMnfDat, JXDL_FIELD(tagSJxMnfDat, FormName)>)
JXDL_EDIT_TEXT(FormName, SJxFrmTyp, SJxFrmBas, SJxFrmStd, SJxMnfDat)
JXDL_GET_TEXT(CallName, Width<SJxFrmBas, JXDL_FIELD(tagSJxFrmBas, CallName)>,
              Width<SJxFrmStd, JXDL_FIELD(tagSJxFrmStd, CallName)>,
              Width<SJxMnfDat, JXDL_FIELD(tagSJxMnfDat, CallName)>)
JXDL_EDIT_TEXT(CallName, SJxFrmBas, SJxFrmStd, SJxMnfDat)
JXDL_GET_TEXT(Comment, Width<SJxBndDat, JXDL_FIELD(tagSJxBndDat, Comment)>,
              Width<SJxFrmBas, JXDL_FIELD(tagSJxFrmBas, Comment)>, Width<SJxFrmStd, JXDL_FIELD(tagSJxFrmStd, Comment)>,
              Width<SJxMnfDat, JXDL_FIELD(tagSJxMnfDat, Comment)>)
JXDL_EDIT_TEXT(Comment, SJxBndDat, SJxFrmBas, SJxFrmStd, SJxMnfDat)
JXDL_GET_TEXT(Address, Width<SJxFrmTyp, JXDL_FIELD(tagSJxFrmTyp, Address)>,
              Width<SJxChkTol, JXDL_FIELD(tagSJxChkTol, Address)>)
JXDL_EDIT_TEXT(Address, SJxFrmTyp, SJxChkTol)
JXDL_NUMBER(FormType, int16_t, SJxFrmTyp, SJxFrmBas)
JXDL_NUMBER(NormalAngle, double, SJxFrmTyp, SJxFrmStd)
JXDL_NUMBER(RevAngle, double, SJxFrmStd, SJxMnfDat)
JXDL_EDIT_TEXT(3dShapeFile, SJxFrmBas)

// --- Standard forming tools (kind 12, SJxFrmStd)

JXDL_GET_TEXT(2dShapeFile, Width<SJxFrmStd, JXDL_FIELD(tagSJxFrmStd, _2dShapeFile)>)
JXDL_EDIT_TEXT(2dShapeFile, SJxFrmStd)
JXDL_NUMBER(Special, int32_t, SJxFrmStd)
JXDL_GET_TEXT(FeatureName, Width<SJxFrmStd, JXDL_FIELD(tagSJxFrmStd, FeatureName)>)
JXDL_EDIT_TEXT(FeatureName, SJxFrmStd)
JXDL_GET_TEXT(StudyFile, Width<SJxFrmStd, JXDL_FIELD(tagSJxFrmStd, StudyFile)>)
JXDL_EDIT_TEXT(StudyFile, SJxFrmStd)
JXDL_NUMBER(LearnPos, int32_t, SJxFrmStd)
JXDL_NUMBER(EdgeNum, int32_t, SJxFrmStd)
JXDL_NUMBER(LoopNum, int32_t, SJxFrmStd)
JXDL_NUMBER(Area, double, SJxFrmStd)
JXDL_NUMBER(Hight, double, SJxFrmStd)
JXDL_NUMBER(BaseDirec, int16_t, SJxFrmStd)
JXDL_NUMBER(BasePos, int16_t, SJxFrmStd)
JXDL_NUMBER(BaseRevX, double, SJxFrmStd)
JXDL_NUMBER(BaseRevY, double, SJxFrmStd)
JXDL_GET_TEXT(ModifyDate, Width<SJxFrmStd, JXDL_FIELD(tagSJxFrmStd, ModifyDate)>)
JXDL_EDIT_TEXT(ModifyDate, SJxFrmStd)

// --- Unfold factors (kind 14, SJxUnfDat)

JXDL_NUMBER(RFactor, double, SJxUnfDat)
JXDL_NUMBER(RrFrFactor, double, SJxUnfDat)
JXDL_NUMBER(RrRange1, double, SJxUnfDat)
JXDL_NUMBER(RrRange2, double, SJxUnfDat)
JXDL_NUMBER(RrPunch1, double, SJxUnfDat)
JXDL_NUMBER(RrPunch2, double, SJxUnfDat)
JXDL_NUMBER(RrNeutFact1, double, SJxUnfDat)
JXDL_NUMBER(RrNeutFact2, double, SJxUnfDat)
JXDL_NUMBER(RrNeutFact3, double, SJxUnfDat)
JXDL_NUMBER(FrRange1, double, SJxUnfDat)
JXDL_NUMBER(FrRange2, double, SJxUnfDat)
JXDL_NUMBER(FrPunch1, double, SJxUnfDat)
JXDL_NUMBER(FrPunch2, double, SJxUnfDat)
JXDL_NUMBER(FrNeutFact1, double, SJxUnfDat)
JXDL_NUMBER(FrNeutFact2, double, SJxUnfDat)

// --- Bend data (kind 15, SJxBndDat) and inner-radius ranges (kind 21, SJxItrRng)

JXDL_NUMBER(IR2, double, SJxBndDat)
JXDL_NUMBER(VSize, double, SJxBndDat)
JXDL_NUMBER(InOut, int16_t, SJxBndDat)
JXDL_NUMBER(BndType, int16_t, SJxBndDat)
JXDL_NUMBER(BndNum, int32_t, SJxBndDat)
JXDL_NUMBER(BndAngle, double, SJxBndDat)
JXDL_NUMBER(BndAngle2, double, SJxBndDat)
JXDL_NUMBER(Height, double, SJxBndDat)
JXDL_NUMBER(Height2, double, SJxBndDat)
JXDL_NUMBER(AutoCalc, int32_t, SJxBndDat)
JXDL_NUMBER(StrchSize, double, SJxBndDat)
JXDL_NUMBER(StrchSize2, double, SJxBndDat)
JXDL_NUMBER(ZBendStretch, double, SJxBndDat)
JXDL_NUMBER(IR, double, SJxBndDat, SJxItrRng)

// --- Manufacturing data (kind 16)

JXDL_NUMBER(Apply, int16_t, SJxMnfDat)
JXDL_NUMBER(PrcNo, int16_t, SJxMnfDat)
JXDL_NUMBER(PrcType, int16_t, SJxMnfDat)
JXDL_NUMBER(DimX, double, SJxMnfDat)
JXDL_NUMBER(DimY, double, SJxMnfDat)
JXDL_NUMBER(DimR, double, SJxMnfDat)
JXDL_NUMBER(DimZ, double, SJxMnfDat)
JXDL_NUMBER(LowerHoleSize, double, SJxMnfDat)
JXDL_NUMBER(PatternType, int16_t, SJxMnfDat)
JXDL_NUMBER(PatternParam1, double, SJxMnfDat)
JXDL_NUMBER(PatternParam2, double, SJxMnfDat)
JXDL_NUMBER(PatternParam3, double, SJxMnfDat)
JXDL_NUMBER(PatternParam4, double, SJxMnfDat)
JXDL_NUMBER(PatternParam5, double, SJxMnfDat)
JXDL_NUMBER(DistX, double, SJxMnfDat)
JXDL_NUMBER(DistY, double, SJxMnfDat)
JXDL_NUMBER(RoteAngle, double, SJxMnfDat)
JXDL_GET_TEXT(ManageName, Width<SJxMnfDat, JXDL_FIELD(tagSJxMnfDat, ManageName)>)
JXDL_EDIT_TEXT(ManageName, SJxMnfDat)
JXDL_EDIT_TEXT(ShapeFile, SJxMnfDat)

// --- Inner-radius ranges (kind 21, SJxItrRng)

JXDL_NUMBER(PlusRange, double, SJxItrRng)
JXDL_NUMBER(MinusRange, double, SJxItrRng)

// --- Group usage

JXDL_NUMBER(RefGroup, int32_t, SJxUseStf)
JXDL_EDIT_TEXT(GrpName, SJxUseStf)
JXDL_EDIT_TEXT(DsnName, SJxUseDsn)
JXDL_EDIT_NUMBER(RefDesign, int32_t, SJxUseDsn)
JXDL_GET_TEXT(RefDesignName, Width<SJxUseDsn, 129>)
JXDL_EDIT_TEXT(MnfName, SJxUseMnf)
JXDL_EDIT_NUMBER(RefMnft, int32_t, SJxUseMnf)
JXDL_GET_TEXT(RefMnfName, Width<SJxUseMnf, 129>)
JXDL_EDIT_NUMBER(RefAnalyze, int32_t, SJxUseLrn)
JXDL_GET_TEXT(RefAnalyzeName, Width<SJxUseLrn, 129>)

// --- Check tools (kind 24)

JXDL_NUMBER(Id, int16_t, SJxChkTol)
JXDL_GET_TEXT(Type, Width<SJxChkTol, JXDL_FIELD(tagSJxChkTol, Type)>)
JXDL_EDIT_TEXT(Type, SJxChkTol)
JXDL_GET_TEXT(Name, Width<SJxChkTol, JXDL_FIELD(tagSJxChkTol, Name)>)
JXDL_EDIT_TEXT(Name, SJxChkTol)
JXDL_GET_TEXT(ChkAddress, Width<SJxChkTol, JXDL_FIELD(tagSJxChkTol, ChkAddress)>)
JXDL_EDIT_TEXT(ChkAddress, SJxChkTol)
JXDL_GET_TEXT(AngAddress, Width<SJxChkTol, JXDL_FIELD(tagSJxChkTol, AngAddress)>)
JXDL_EDIT_TEXT(AngAddress, SJxChkTol)

// --- Unfold conditions (kind 6, SJxUnfCon)

JXDL_NUMBER(RevShape, int16_t, SJxUnfCon)
JXDL_NUMBER(RevType, int16_t, SJxUnfCon)
JXDL_NUMBER(RevValue, double, SJxUnfCon)
JXDL_NUMBER(ArcRadiusType, int16_t, SJxUnfCon)
JXDL_NUMBER(SplineLenType, int16_t, SJxUnfCon)
JXDL_NUMBER(ArcRadius, double, SJxUnfCon)
JXDL_NUMBER(SplineLen, double, SJxUnfCon)
JXDL_NUMBER(Kegaki, int32_t, SJxUnfCon)
JXDL_NUMBER(Sketch, int32_t, SJxUnfCon)
JXDL_NUMBER(PressToRefline, int32_t, SJxUnfCon)
JXDL_NUMBER(ChkInt, int32_t, SJxUnfCon)
JXDL_NUMBER(DelDuplicateProc, int32_t, SJxUnfCon)
JXDL_NUMBER(SplineToArc, int32_t, SJxUnfCon)
JXDL_NUMBER(StrchSide, int16_t, SJxUnfCon)
JXDL_NUMBER(StrchType, int16_t, SJxUnfCon)
JXDL_NUMBER(SlitDepth, double, SJxUnfCon)
JXDL_NUMBER(SlitWidth, double, SJxUnfCon)
JXDL_NUMBER(HemingAngle, double, SJxUnfCon)
JXDL_NUMBER(SymbolColorUp, int32_t, SJxUnfCon)
JXDL_NUMBER(SymbolColorDown, int32_t, SJxUnfCon)
JXDL_NUMBER(SplineApprox, int16_t, SJxUnfCon)
JXDL_GET_TEXT(SketchName, Width<SJxUnfCon, JXDL_FIELD(tagSJxUnfCon, SketchName)>)
JXDL_EDIT_TEXT(SketchName, SJxUnfCon)
JXDL_NUMBER(CreateRelHole, int32_t, SJxUnfCon)
JXDL_NUMBER(RelHoleType, int16_t, SJxUnfCon)
JXDL_NUMBER(RelHoleRadius, int16_t, SJxUnfCon)
JXDL_NUMBER(RelHoleValue, double, SJxUnfCon)
JXDL_NUMBER(SpecifyBendIR, int32_t, SJxUnfCon)
JXDL_NUMBER(BendIR, double, SJxUnfCon)
JXDL_NUMBER(SpecifyForAllBending, int32_t, SJxUnfCon)
JXDL_NUMBER(AddRelationToElem, int32_t, SJxUnfCon)

// --- Formed-hole analysis options (kind 7, SJxFhlAnl)

JXDL_NUMBER(AutoAnalyze, int16_t, SJxFhlAnl)
JXDL_NUMBER(CircleVal, double, SJxFhlAnl)
JXDL_NUMBER(SquareVal, double, SJxFhlAnl)
JXDL_NUMBER(RectangleVal, double, SJxFhlAnl)
JXDL_NUMBER(OvalVal, double, SJxFhlAnl)
JXDL_NUMBER(SingledVal, double, SJxFhlAnl)
JXDL_NUMBER(DoubledVal, double, SJxFhlAnl)
JXDL_NUMBER(AnalyzeFact, double, SJxFhlAnl)

// --- Shape-analysis options (kind 10, SJxShpAnl)

JXDL_NUMBER(Permit, int32_t, SJxShpAnl)
JXDL_NUMBER(PermitVal, double, SJxShpAnl)
JXDL_NUMBER(FrontColor, int32_t, SJxShpAnl)
JXDL_NUMBER(BackColor, int32_t, SJxShpAnl)
JXDL_NUMBER(ThickColor, int32_t, SJxShpAnl)
JXDL_NUMBER(UnrecColor, int32_t, SJxShpAnl)
JXDL_NUMBER(RecFormColor, int32_t, SJxShpAnl)
JXDL_NUMBER(SmllibStdfetColor, int32_t, SJxShpAnl)
JXDL_NUMBER(ManualSelectedColor, int32_t, SJxShpAnl)
JXDL_NUMBER(UnrecFormColor, int32_t, SJxShpAnl)
JXDL_NUMBER(NonPointSymmetry, int32_t, SJxShpAnl)
JXDL_NUMBER(TriangleSize, double, SJxShpAnl)
JXDL_NUMBER(CheckModelFaceColor, int32_t, SJxShpAnl)
JXDL_GET_NUMBER(ManualSelectedEchoWidth, int32_t, SJxShpAnl)

// --- Sheet-metal solid options (kind 17, SJxSmlSld)

JXDL_NUMBER(CommonEdge, int16_t, SJxSmlSld)
JXDL_NUMBER(ChangeSmlSolid, int32_t, SJxSmlSld)
JXDL_NUMBER(InsertSmlSolid, int32_t, SJxSmlSld)
JXDL_NUMBER(RevInt, int32_t, SJxSmlSld)
JXDL_NUMBER(SetBackGapType, int16_t, SJxSmlSld)
JXDL_NUMBER(SingleSideGapType, int16_t, SJxSmlSld)
JXDL_NUMBER(MinLineRemoveType, int16_t, SJxSmlSld)
JXDL_NUMBER(BendEdgeSlitType, int16_t, SJxSmlSld)
JXDL_NUMBER(SetBackGapValue, double, SJxSmlSld)
JXDL_NUMBER(SingleSideGapValue, double, SJxSmlSld)
JXDL_NUMBER(MinLineRemoveValue, double, SJxSmlSld)
JXDL_NUMBER(BendEdgeSlitValue, double, SJxSmlSld)
JXDL_NUMBER(SetBackGapZero, int32_t, SJxSmlSld)
JXDL_NUMBER(DeleteTrans, double, SJxSmlSld)
JXDL_NUMBER(DeleteColor, int32_t, SJxSmlSld)
JXDL_NUMBER(DeleteEchoWidth, int32_t, SJxSmlSld)
JXDL_NUMBER(BendColor, int32_t, SJxSmlSld)
JXDL_NUMBER(BendEchoWidth, int32_t, SJxSmlSld)
JXDL_NUMBER(SetBackColor, int32_t, SJxSmlSld)
JXDL_NUMBER(SetBackEchoWidth, int32_t, SJxSmlSld)
JXDL_NUMBER(SetBackArrowLength, int32_t, SJxSmlSld)
JXDL_NUMBER(ThickDirColor, int32_t, SJxSmlSld)
JXDL_NUMBER(ThickDirArrowLength, int32_t, SJxSmlSld)
JXDL_NUMBER(MultiPartsSelectedColor, int32_t, SJxSmlSld)
JXDL_NUMBER(MultiPartsSelectedEchoWidth, int32_t, SJxSmlSld)
JXDL_NUMBER(InsertAfterSmlsld, int16_t, SJxSmlSld)
JXDL_NUMBER(RestoreLibraryFeature, int32_t, SJxSmlSld)
JXDL_NUMBER(RestoreSmlsldModel, int32_t, SJxSmlSld)

// --- Define-attribute defaults (kind 18, SJxDefAtt) and forming-separation display (kind 20, SJxFrmSep)

JXDL_NUMBER(BaseColor, int32_t, SJxDefAtt)
JXDL_NUMBER(SelectedColor, int32_t, SJxFrmSep)
JXDL_NUMBER(SeparatedFormColor, int32_t, SJxFrmSep)
JXDL_NUMBER(SelectedEchoWidth, int32_t, SJxFrmSep)

// --- Fields with their own rules ----------------------------------------------------------------------------

JXDL_API int32_t JxdlGetMaterialNo(void* handle, int16_t* value) {
    return value ? Visit<SJxRawMst>(handle, [&](SJxRawMst& t) { return t.GetMaterial(*value); }) : 0;
}
JXDL_API int32_t JxdlEditMaterialNo(void* handle, int16_t value) {
    return Visit<SJxRawMst>(handle, [&](SJxRawMst& t) { return t.EditMaterial(value); });
}

// The full paths of the shape files (the file found there; -3 with the empty text when the row names none):
// 260 units unsized, as the callers' path buffers hold.
JXDL_API int32_t JxdlGet3dShapeFile(void* handle, char16_t* buffer) {
    return GetText<Width<SJxFrmBas, kPathChars>>(handle, buffer, kUnsized,
                                                 [](SJxFrmBas& t, WStr& s) { return t.Get3dShapeFile(s, 1); });
}
JXDL_API int32_t JxdlGet3dShapeFileEx(void* handle, char16_t* buffer, int32_t bufferChars) {
    if (bufferChars <= 0)
        return 0;
    return GetText<Width<SJxFrmBas, kPathChars>>(handle, buffer, bufferChars,
                                                 [](SJxFrmBas& t, WStr& s) { return t.Get3dShapeFile(s, 1); });
}
JXDL_API int32_t JxdlGetShapeFile(void* handle, char16_t* buffer) {
    return GetText<Width<SJxMnfDat, kPathChars>>(handle, buffer, kUnsized,
                                                 [](SJxMnfDat& t, WStr& s) { return t.GetShapeFile(s, 1); });
}
JXDL_API int32_t JxdlGetShapeFileEx(void* handle, char16_t* buffer, int32_t bufferChars) {
    if (bufferChars <= 0)
        return 0;
    return GetText<Width<SJxMnfDat, kPathChars>>(handle, buffer, bufferChars,
                                                 [](SJxMnfDat& t, WStr& s) { return t.GetShapeFile(s, 1); });
}

JXDL_API int32_t JxdlGetGrpName(void* handle, char16_t* buffer) {
    return GetText<Width<SJxUseStf, JXDL_FIELD(tagSJxUseStf, GrpName)>>(
        handle, buffer, kUnsized, [](SJxUseStf& t, WStr& s) { return t.GetRefGroupName(s); });
}
JXDL_API int32_t JxdlGetGrpNameEx(void* handle, char16_t* buffer, int32_t bufferChars) {
    if (bufferChars <= 0)
        return 0;
    return GetText<Width<SJxUseStf, JXDL_FIELD(tagSJxUseStf, GrpName)>>(
        handle, buffer, bufferChars, [](SJxUseStf& t, WStr& s) { return t.GetRefGroupName(s); });
}

JXDL_API int32_t JxdlEditManualSelectedWidth(void* handle, int32_t value) {
    return Visit<SJxShpAnl>(handle, [&](SJxShpAnl& t) { return t.EditManualSelectedEchoWidth(value); });
}

// --- Lookups and tests --------------------------------------------------------------------------------------

JXDL_API int32_t JxdlIsExistRawName(void* handle, const char16_t* rawName) {
    if (!rawName)
        return 0;
    return Visit<SJxRawMst, SJxRawTrn>(handle, [&](SJxDbBase& t) {
        // The test of the raw-material master, on the database files of the handle's object.
        SJxRawMst master;
        master.ReflectChangeDB(&t);
        WStr name = rawName;
        return master.IsExistRawName(name);
    });
}

#define JXDL_TEST_TEXT(Function, Method, ...)                                                                          \
    JXDL_API int32_t Function(void* handle, const char16_t* text) {                                                    \
        return text ? Visit<__VA_ARGS__>(handle, [&](auto& t) { return t.Method(WStr(text)); }) : 0;                   \
    }
JXDL_TEST_TEXT(JxdlIsExistRawNameSrc, IsExistRawName, SJxRawTrn)
JXDL_TEST_TEXT(JxdlIsExistFormName, IsExistFormName, SJxFrmTyp, SJxFrmBas, SJxFrmStd, SJxMnfDat)
JXDL_TEST_TEXT(JxdlIsExistFeatureName, IsExistFeatureName, SJxFrmStd)
JXDL_TEST_TEXT(JxdlIsExistStudyFile, IsExistStudyFile, SJxFrmStd)
JXDL_TEST_TEXT(JxdlIsExistGrpName, IsExistGrpName, SJxUseStf)
JXDL_TEST_TEXT(JxdlIsExistDsnName, IsExistDsnName, SJxUseDsn)
JXDL_TEST_TEXT(JxdlIsExistMnfName, IsExistMnfName, SJxUseMnf)
JXDL_TEST_TEXT(JxdlIsForming, IsForming, SJxFrmStd)
JXDL_TEST_TEXT(JxdlIsSpecial, IsSpecial, SJxFrmStd)

JXDL_API int32_t JxdlIsAlreadySet2dShapeFile(void* handle) {
    return Visit<SJxFrmStd>(handle, [](SJxFrmStd& t) { return t.IsAlreadySet2dShapeFile(); });
}
JXDL_API int32_t JxdlIsAlreadySetStudyFile(void* handle) {
    return Visit<SJxFrmStd>(handle, [](SJxFrmStd& t) { return t.IsAlreadySetStudyFile(); });
}
JXDL_API int32_t JxdlIsAllMaterials(void* handle) {
    return Visit<SJxFrmStd>(handle, [](SJxFrmStd& t) { return t.IsAllMaterials(); });
}

// Forming type names hold 20 characters.
JXDL_API int32_t JxdlGetFormTypeFromFormName(void* handle, const char16_t* name, char16_t* buffer) {
    return JxdlGetFormTypeFromFormNameEx(handle, name, buffer, 21);
}
JXDL_API int32_t JxdlGetFormTypeFromFormNameEx(void* handle, const char16_t* name, char16_t* buffer,
                                               int32_t bufferChars) {
    if (!name || bufferChars <= 0)
        return 0;
    return GetText<Width<SJxFrmBas, 21>, Width<SJxFrmStd, 21>, Width<SJxMnfDat, 21>>(
        handle, buffer, bufferChars, [&](auto& t, WStr& s) { return t.GetFormTypeFromFormName(WStr(name), s); });
}

JXDL_API int32_t JxdlGetProcCount(void* handle, const char16_t* formName, int16_t* count) {
    if (!formName || !count)
        return 0;
    return Visit<SJxMnfDat>(handle, [&](SJxMnfDat& t) { return t.GetProcCount(WStr(formName), *count); });
}

JXDL_API int32_t JxdlGetNominalIR(void* handle, double radius, double* nominal) {
    return nominal ? Visit<SJxItrRng>(handle, [&](SJxItrRng& t) { return t.GetNominalIR(radius, *nominal); }) : 0;
}

JXDL_API int32_t JxdlSetSortOrder(void* handle, int16_t order, int32_t ascending, int32_t secondAscending) {
    return Visit<SJxFrmStd>(handle, [&](SJxFrmStd& t) {
        t.SetSortOrder(order, ascending, secondAscending);
        return 1;
    });
}

JXDL_API int32_t JxdlIsReferActualResult(void* handle, int32_t* refer) {
    if (!refer)
        return 0;
    return Visit<SJxBndDat>(handle, [&](SJxBndDat&) {
        *refer = 0;
        return 1;
    });
}
