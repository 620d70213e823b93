// The attribute kinds: the family rule, the value encodings (bit patterns survive unchanged), each kind's
// departures, the structured kinds, everything surviving a save and reload; the persistent-reference wrappers
// and the feature element lists.
#include <bit>

#include "featurehub/facade/attributes/CSmModelElem.h"
#include "featurehub/facade/attributes/SmHexText.h"
#include "featurehub/facade/tests/AttributeStoreFixture.h"
#include "platform/core/Archive.h"
#include "platform/core/ByteStream.h"

using zrl::WStr;
namespace cadhost = zrl::cadhost;

namespace {

std::uint64_t bitsOf(const IAttributePtr& attr, const WStr& name) {
    double v = 0;
    EXPECT_TRUE(CSmAttributeDef::GetParam_double(attr, name, &v));
    return std::bit_cast<std::uint64_t>(v);
}

TEST_F(AttributeStoreTest, TheFamilyRule) {
    IAttributePtr first, second, found;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_face(part_, face_, u"F1", &first));
    ASSERT_TRUE(CSmAttributeDef::SetParam_face(first, 1, 0, 12, 3, 0, 0, 0, 0));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_face(part_, face_, u"F2", &second)); // one per face
    int v[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    ASSERT_TRUE(CSmAttributeDef::GetParam_face(first, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]));
    EXPECT_EQ(std::vector<int>(v, v + 8), (std::vector<int>{1, 0, 12, 3, 0, 0, 0, 0}));
    ASSERT_TRUE(CSmAttributeDef::GetParam_face(first, &v[0], &v[1], &v[2], &v[3], nullptr, nullptr, nullptr, nullptr));
    // Null entities: false, output untouched.
    found = first;
    EXPECT_FALSE(CSmAttributeDef::FindAttr_face(nullptr, &found));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_edge(nullptr, &found));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_sketch(nullptr, &found));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_feature(nullptr, &found));
    EXPECT_EQ(found, first);
    EXPECT_FALSE(CSmAttributeDef::DeleteAttr_delface(part_, face_)); // absent kind
    EXPECT_TRUE(CSmAttributeDef::DeleteAttr_face(part_, face_));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_face(face_, &found));
    // Before the definitions are published every find and create fails.
    CSmAttributeDef::ResetForUnload();
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_face(part_, face_, u"F3", &second));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_delface(face_, &found));
}

TEST_F(AttributeStoreTest, FaceEdgeAndMarkEncodings) {
    const auto faces = body_->faces();
    IAttributePtr a;
    // Face values with negative numbers and the group change.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_face(part_, faces[0], u"Face", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_face(a, 4, 1005, -7, 3, 1, 2, 1, 11));
    ASSERT_TRUE(CSmAttributeDef::SetParam_face_Formgrp(a, -2));
    int v[8] = {};
    ASSERT_TRUE(CSmAttributeDef::GetParam_face(a, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]));
    EXPECT_EQ(std::vector<int>(v, v + 8), (std::vector<int>{4, 1005, -7, -2, 1, 2, 1, 11}));

    // Integer in bits: the high word stays zero, negative values come back.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_refface(part_, faces[1], u"Ref", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_refface(a, -5));
    EXPECT_EQ(bitsOf(a, u"RefID"), 0x00000000FFFFFFFBULL);
    int ref = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_refface(a, &ref));
    EXPECT_EQ(ref, -5);

    ASSERT_TRUE(CSmAttributeDef::CreateAttr_surface(part_, faces[1], u"Surf", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_surface(a, true, 0.5));
    EXPECT_EQ(bitsOf(a, u"ThickDirection"), 1u);
    bool dir = false;
    double axis = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_surface(a, &dir, &axis));
    EXPECT_TRUE(dir);
    EXPECT_EQ(axis, 0.5);

    // Whole numbers truncate toward zero.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_delface(part_, faces[2], u"Del", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"delface_int1", -3.9, false));
    int del = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_delface(a, &del));
    EXPECT_EQ(del, -3);
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_ColoredFace(part_, faces[2], u"Col", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_ColoredFace(a, 2.7));
    double colored = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_ColoredFace(a, &colored));
    EXPECT_EQ(colored, 2.0);

    // Chamfers: two per face, the delete removes the first.
    IAttributePtr c1, c2, c3;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_chamfer(part_, faces[3], u"C1", &c1));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_chamfer(part_, faces[3], u"C2", &c2));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_chamfer(part_, faces[3], u"C3", &c3));
    ASSERT_TRUE(CSmAttributeDef::SetParam_chamfer(c2, 0.001, 0.002, 0.5, 3, -1));
    double vd, ld, ang;
    int type, direc;
    short f1 = 9, f2 = 9;
    ASSERT_TRUE(CSmAttributeDef::GetParam_chamfer(c2, &vd, &ld, &ang, &type, &direc));
    EXPECT_EQ(type, 3);
    EXPECT_EQ(direc, -1);
    ASSERT_TRUE(CSmAttributeDef::SetParam_chamfer(c2, 0.001, 0.002, 0.5, 3, 4, -2, 7));
    ASSERT_TRUE(CSmAttributeDef::GetParam_chamfer(c2, &vd, &ld, &ang, &type, &direc, &f1, &f2));
    EXPECT_EQ(std::vector<int>({type, direc, f1, f2}), (std::vector<int>{3, 4, -2, 7}));
    ASSERT_TRUE(CSmAttributeDef::DeleteAttr_chamfer(part_, faces[3]));
    IAttributePtr left;
    ASSERT_TRUE(CSmAttributeDef::FindAttr_chamfer(faces[3], &left));
    EXPECT_EQ(left, c2);

    // Inner-radius marks follow the entity type; a vertex has none.
    IAttributePtr inr;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_bendinr(part_, edge_, u"InrE", &inr));
    EXPECT_EQ(inr->definitionObject(), CSmAttributeDef::s_attdef_JXSm_bendinr_edge);
    EXPECT_FALSE(CSmAttributeDef::FindAttr_bendinr(body_->vertices().front(), &inr));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_bendinr(part_, body_->vertices().front(), u"InrV", &inr));

    ASSERT_TRUE(CSmAttributeDef::CreateAttr_preview(part_, faces[4], u"Prev", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_preview(a, 42, u"SPCC", true));
    int key = 0;
    WStr material;
    bool flag = false;
    ASSERT_TRUE(CSmAttributeDef::GetParam_preview(a, &key, &material, &flag));
    EXPECT_EQ(key, 42);
    EXPECT_EQ(material, u"SPCC");
    EXPECT_TRUE(flag);

    ASSERT_TRUE(CSmAttributeDef::CreateAttr_projectionhole(part_, faces[4], u"Prj", &a));
    EXPECT_FALSE(CSmAttributeDef::SetParam_projectionhole(nullptr, {1, 2, 3}));
    ASSERT_TRUE(CSmAttributeDef::SetParam_projectionhole(a, {1, 2, 3}));
    CSmPoint3D p;
    ASSERT_TRUE(CSmAttributeDef::GetParam_projectionhole(a, &p));
    EXPECT_EQ(p, (CSmPoint3D{1, 2, 3}));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_seamline(part_, nullptr, u"Seam", &a));
}

TEST_F(AttributeStoreTest, SketchFeatureAndMarkKinds) {
    const ISketchPtr sketch = part_->insertSketchFeature(u"Forming1", false).value->sketch();
    IAttributePtr a;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_sketch(part_, sketch, u"Sk", &a));
    struct Case {
        int baseCalc, pattern;
        int expectPattern;
    };
    for (const Case c : {Case{1, 3, 3}, Case{0, 0, 0}, Case{1, -4, 0}}) {
        SCOPED_TRACE(c.pattern);
        ASSERT_TRUE(CSmAttributeDef::SetParam_sketch(a, u"Emboss", 5, -1, 12, 4, c.baseCalc, -3, u"F", u"B", 1, 0.25,
                                                     true, 2, true, true, c.pattern, -6, 77, u"w3", u"w4", u"w5",
                                                     u"w6"));
        WStr name, f, b, w3, w4, w5, w6;
        int type, upDown, seqno, group, base, press, resultFlag, afterBend, count = -9, furtherInt;
        double value;
        bool further, autoAnalysis, solid;
        short furtherHalf;
        ASSERT_TRUE(CSmAttributeDef::GetParam_sketch(a, &name, &type, &upDown, &seqno, &group, &base, &press, &f, &b,
                                                     &resultFlag, &value, &further, &afterBend, &autoAnalysis, &solid,
                                                     &count, &furtherHalf, &furtherInt, &w3, &w4, &w5, &w6));
        EXPECT_EQ(name, u"Emboss");
        EXPECT_EQ(std::vector<int>({type, upDown, seqno, group, base, press, resultFlag, afterBend, count, furtherInt}),
                  (std::vector<int>{5, -1, 12, 4, c.baseCalc, -3, 1, 2, c.expectPattern, 77}));
        EXPECT_EQ(value, 0.25);
        EXPECT_TRUE(further && autoAnalysis && solid);
        EXPECT_EQ(furtherHalf, -6);
        EXPECT_EQ(w6, u"w6");
    }
    ASSERT_TRUE(CSmAttributeDef::SetParam_sketch_Formgrp(a, 9));
    int seqno = 0, group = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_sketch_SeqnoFormgrp(a, &seqno, &group));
    EXPECT_EQ(seqno, 12);
    EXPECT_EQ(group, 9);
    const std::uint64_t before = bitsOf(a, u"sketch_int8");
    ASSERT_TRUE(CSmAttributeDef::SetParam_sketch_AfterBendFlg(a, 5));
    EXPECT_EQ(bitsOf(a, u"sketch_int8"), (before & ~0xFF00ULL) | 0x0500ULL);

    // The older layout: "sketch_int4" holds the number 1.0.
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"sketch_int4", 1.0, false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"sketch_int5", 1.0, false));
    WStr name, f, b, w3, w4, w5, w6;
    int type, upDown, group2, base, press, resultFlag = 7, afterBend, count = 5, furtherInt;
    double value = 9;
    bool further, autoAnalysis, solid;
    short furtherHalf;
    ASSERT_TRUE(CSmAttributeDef::GetParam_sketch(a, &name, &type, &upDown, &seqno, &group2, &base, &press, &f, &b,
                                                 &resultFlag, &value, &further, &afterBend, &autoAnalysis, &solid,
                                                 &count, &furtherHalf, &furtherInt, &w3, &w4, &w5, &w6));
    EXPECT_EQ(base, 1);
    EXPECT_EQ(press, 1);
    EXPECT_EQ(resultFlag, 0);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(count, 5); // not set by the older layout

    // The feature kind: both definitions, the create blocked only by a current instance, the delete of both.
    const IFeaturePtr library = part_->addFeature("LibraryFeature", u"Lib1");
    IAttributePtr older, current;
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, library, CSmAttributeDef::s_attdef_JXSm_feature, u"Old", true, &older));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_feature(part_, library, u"New", &current));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_feature(part_, library, u"New2", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_feature(current, u"Louver", 0x20301, 8, 1, true));
    EXPECT_EQ(bitsOf(current, u"feature_flag2"), 0xFFFFFFFF00000001ULL);
    ASSERT_TRUE(CSmAttributeDef::DeleteAttr_feature(part_, library));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_feature(library, &a));

    // Unfold-direction marks.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_featureInfo(part_, library, u"Info", &a));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_vertexInfo(part_, body_->vertices()[0], u"", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_featureInfo(a, SmFeatureInfo_UnfoldDirection));
    ESmFeatureInfoType info = SmFeatureInfo_None;
    ASSERT_TRUE(CSmAttributeDef::GetParam_featureInfo(a, &info));
    EXPECT_EQ(info, SmFeatureInfo_UnfoldDirection);
    EXPECT_FALSE(CSmAttributeDef::GetParam_featureInfo(nullptr, &info));

    // Part attribute on the document.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_part(part_, u"PartAttr", &a));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_part(part_, u"PartAttr2", &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_part(a, u"1", u"2", u"3", u"4"));
    WStr s[4];
    ASSERT_TRUE(CSmAttributeDef::GetParam_part(a, &s[0], &s[1], &s[2], &s[3]));
    EXPECT_EQ(s[3], u"4");
}

TEST_F(AttributeStoreTest, BaseFaceAndMaterial) {
    IAttributePtr base, material, found;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXBaseFace(), u"Base", true, &base));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, nullptr, CSmAttributeDef::GetJXPart(), u"JX_MaterialName:SPCC", true,
                                            &material));
    const double normal[3] = {0, 0, 1};
    ASSERT_TRUE(CSmAttributeDef::SetParam_baseface(base, 1, 0x11, 1403, normal, 1, 0.0016, 0, 2));
    int flag = 0;
    short inOut = 0, stamp = 0, thick = 0, byXY = 9, type = 0;
    double n[3] = {}, t = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_baseface(base, &flag, &inOut, &stamp, n, &thick, &t, &byXY, &type));
    EXPECT_EQ(std::vector<int>({flag, inOut, stamp, thick, byXY, type}), (std::vector<int>{1, 0x11, 1403, 1, 0, 2}));
    EXPECT_EQ(t, 0.0016);
    EXPECT_EQ(n[2], 1.0);
    EXPECT_TRUE(CSmAttributeDef::FindAttr_base(base->feature(), &found));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_base(material->feature(), &found));
    EXPECT_TRUE(CSmAttributeDef::FindAttr_material(material->feature(), &found));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_material(base->feature(), &found));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_base(part_->findFeatureNamed(u"Top Plane"), &found));
    EXPECT_TRUE(CSmAttributeDef::FindAttr_base(face_, &found, false));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_base(face_, &found, true)); // no analyser attribute
}

TEST_F(AttributeStoreTest, StructuredKinds) {
    IAttributePtr a, b;
    // Solid-maker edge data: negative words make NaN and subnormal patterns that come back unchanged.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_ed_solidmakerdata(part_, edge_, u"Ed", &a));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_ed_solidmakerdata(part_, edge_, u"Ed2", &b));
    struct Case {
        SolidMakerData data;
        std::uint64_t int2, dbl5;
    };
    const Case cases[] = {{{true, 2, -1, 0.0015, 0, 0, 0, 0}, 0xFFFFFFFF00000002ULL, 0},
                          {{true, -1, 0, 0, 0, -1, 0, 0}, 0x00000000FFFFFFFFULL, 0x00000000FFFFFFFFULL},
                          {{false, 8, 0, 0.001, 0.002, 2, 4, 0.003}, 8, 0x0000000400000002ULL}};
    for (const Case& c : cases) {
        ASSERT_TRUE(CSmAttributeDef::SetParam_ed_solidmakerdata(a, &c.data));
        EXPECT_EQ(bitsOf(a, u"edsldmk_int2"), c.int2);
        EXPECT_EQ(bitsOf(a, u"edsldmk_dbl5"), c.dbl5);
        SolidMakerData back;
        ASSERT_TRUE(CSmAttributeDef::GetParam_ed_solidmakerdata(a, &back));
        EXPECT_EQ(back, c.data);
    }
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"edsldmk_int1", 0.9, false));
    SolidMakerData back;
    ASSERT_TRUE(CSmAttributeDef::GetParam_ed_solidmakerdata(a, &back));
    EXPECT_FALSE(back.valid);

    // Saved face colour.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_fc_origcolor(part_, face_, u"Orig", &a));
    const ColorData colour{0.8, 0.8, 0.8, 1, 1, 0.5, 0.3, 0, 0};
    ASSERT_TRUE(CSmAttributeDef::SetParam_fc_origcolor(a, true, &colour));
    ColorData read;
    bool own = false;
    ASSERT_TRUE(CSmAttributeDef::GetParam_fc_origcolor(a, &own, &read));
    EXPECT_TRUE(own);
    EXPECT_EQ(read, colour);
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"fc_origcolor_int10", 0.5, false));
    ASSERT_TRUE(CSmAttributeDef::GetParam_fc_origcolor(a, &own, &read));
    EXPECT_TRUE(own);
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_fc_origcolor(part_, face_, u"Orig2", &b));

    // Hole faces: kind and flag in two words; the flag only for a high word of 1.
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_holeface(part_, face_, u"", &a));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_holeface(part_, face_, u"Hole", &a));
    ASSERT_TRUE(
        CSmAttributeDef::SetParam_holeface(a, 3, {1, 2, 3}, 0.01, 0.02, 0.03, 0.04, 0.05, {1, 0, 0}, {0, 1, 0}, true));
    EXPECT_EQ(bitsOf(a, u"HoleType"), 0x0000000100000003ULL);
    int kind = 0;
    CSmPoint3D pos, xa, ya;
    double d, x, y, aa, r;
    bool flag = false;
    ASSERT_TRUE(CSmAttributeDef::GetParam_holeface(a, &kind, &pos, &d, &x, &y, &aa, &r, &xa, &ya, &flag));
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(flag);
    EXPECT_EQ(ya, (CSmPoint3D{0, 1, 0}));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"HoleType", std::bit_cast<double>(0x0000000200000003ULL), false));
    ASSERT_TRUE(CSmAttributeDef::GetParam_holeface(a, &kind, &pos, &d, &x, &y, &aa, &r, &xa, &ya, &flag));
    EXPECT_FALSE(flag);

    // Pipe shape on a body, for all configurations.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_pipeshapeInfo(part_, body_, u"Pipe", &a));
    EXPECT_TRUE(a->allConfigurations());
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_pipeshapeInfo(part_, body_, u"Pipe2", &b));
    ASSERT_TRUE(CSmAttributeDef::SetParam_pipeshapeInfo(a, 2, {0, 0, 0}, {0, 0, 0.1}));
    EXPECT_EQ(bitsOf(a, u"PipeShapeType"), 2u);

    // Steel: the type in 16 bits, axis data of six values, thickness lines by index.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_SteelMaterialData(part_, body_, u"Steel", &a));
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_SteelMaterialData(part_, body_, u"Steel2", &b));
    ASSERT_TRUE(CSmAttributeDef::SetParam_SteelMaterialData(a, -2, {1, 0, 0, 0, 0, 0}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(bitsOf(a, u"StMaterial_SteelInfo"), 65534u);
    short steel = 0;
    std::vector<double> axis = {5};
    double sz[10] = {};
    ASSERT_TRUE(CSmAttributeDef::GetParam_SteelMaterialData(a, &steel, &axis, &sz[0], &sz[1], &sz[2], &sz[3], &sz[4],
                                                            &sz[5], &sz[6], &sz[7], &sz[8], &sz[9]));
    EXPECT_EQ(steel, -2);
    EXPECT_EQ(axis.size(), 6u);
    EXPECT_EQ(sz[9], 10.0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(CSmAttributeDef::CreateAttr_StThicknessLineData(part_, body_, u"Line" + WStr(1, u'0' + i), &a));
    EXPECT_TRUE(CSmAttributeDef::FindAttr_StThicknessLineData(body_, 2, &a));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_StThicknessLineData(body_, 3, &a));
    std::vector<double> s = {1, 2, 3, 4}, e = {5, 6, 7};
    ASSERT_TRUE(CSmAttributeDef::SetParam_StThicknessLineData(a, s, e));
    std::vector<double> s2, e2;
    ASSERT_TRUE(CSmAttributeDef::GetParam_StThicknessLineData(a, s2, e2));
    EXPECT_EQ(s2, (std::vector<double>{1, 2, 3}));
    ASSERT_TRUE(CSmAttributeDef::DeleteAttr_StThicknessLineData(part_, body_));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_StThicknessLineData(body_, 0, &a));
    EXPECT_TRUE(CSmAttributeDef::DeleteAttr_StThicknessLineData(part_, body_));
}

TEST_F(AttributeStoreTest, PatternTransformsTravelAsHexTokens) {
    const ISketchPtr sketch = part_->insertSketchFeature(u"Forming1", false).value->sketch();
    IAttributePtr a;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_PatternData(part_, sketch, u"Pat", &a));
    cadhost::Xform16 identity{};
    identity[0] = identity[4] = identity[8] = identity[12] = 1.0;
    cadhost::Xform16 moved = identity;
    moved[9] = 0.025;
    moved[13] = std::bit_cast<double>(0x7FF8000000000123ULL); // an unused slot with a NaN pattern
    std::vector<IMathTransformPtr> list = {std::make_shared<IMathTransform>(identity)};
    ASSERT_TRUE(CSmAttributeDef::SetParam_PatternData(a, -1, list));
    WStr text;
    ASSERT_TRUE(CSmAttributeDef::GetParam_string(a, u"PatternFeatData_Trans", &text));
    ASSERT_EQ(text.size(), 257u);
    EXPECT_EQ(text.substr(0, 16), u"000000000000f03f");
    EXPECT_EQ(text.back(), u'@');
    EXPECT_EQ(bitsOf(a, u"PatternFeatData_Info"), 0x00000000FFFFFFFFULL);

    list.push_back(std::make_shared<IMathTransform>(moved));
    ASSERT_TRUE(CSmAttributeDef::SetParam_PatternData(a, 2, list));
    std::vector<IMathTransformPtr> read(3); // entries already there stay in front
    int kind = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_PatternData(a, kind, read));
    EXPECT_EQ(kind, 2);
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read[4]->arrayData()[13]), 0x7FF8000000000123ULL);
    EXPECT_EQ(read[4]->arrayData()[9], 0.025);

    // A null entry fails before anything is written.
    std::vector<IMathTransformPtr> bad = {list[0], nullptr};
    ASSERT_TRUE(CSmAttributeDef::GetParam_string(a, u"PatternFeatData_Trans", &text));
    EXPECT_FALSE(CSmAttributeDef::SetParam_PatternData(a, 5, bad));
    WStr after;
    ASSERT_TRUE(CSmAttributeDef::GetParam_string(a, u"PatternFeatData_Trans", &after));
    EXPECT_EQ(after, text);
    // A last token without its "@" and a damaged token are skipped.
    ASSERT_TRUE(CSmAttributeDef::SetParam_string(a, u"PatternFeatData_Trans",
                                                 text.substr(0, 257) + u"zz@" + text.substr(257, 256), false));
    read.clear();
    ASSERT_TRUE(CSmAttributeDef::GetParam_PatternData(a, kind, read));
    EXPECT_EQ(read.size(), 1u);
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_PatternData(part_, sketch, u"Pat2", &a));
}

TEST_F(AttributeStoreTest, VersionThreeAttributesAreRead) {
    IAttributePtr a;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXAnalyzer(), u"An", false, &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"ShapeType", 5.0, false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"SeqNumber", 12.7, false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"GroupID", -1.5, false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"OriginComp3", 0.5, false));
    IAttributePtr found;
    ASSERT_TRUE(CSmAttributeDef::FindAttr_analyzer(face_, &found));
    long shape = 0, detect = 0;
    int group = 0, seq = 0, fill = 0, updown = 0, hole = 0, spl = 0;
    WStr name;
    CSmPoint3D xa, ya, origin;
    ASSERT_TRUE(CSmAttributeDef::GetParam_analyzer(found, &shape, &detect, &group, &seq, &name, &xa, &ya, &origin,
                                                   &fill, &updown, &hole, &spl));
    EXPECT_EQ(shape, 5);
    EXPECT_EQ(seq, 12);
    EXPECT_EQ(group, -1);
    EXPECT_EQ(origin.z, 0.5);

    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::s_attdef_JXSm_delface_v3, u"Sh", false, &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"MaterialThk", 0.0016, false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, u"Delete", 1.0, false));
    double thick = 0;
    long deleted = 0, direction = 9;
    ASSERT_TRUE(CSmAttributeDef::GetParam_delface_v3(a, &thick, &deleted, &direction));
    EXPECT_EQ(thick, 0.0016);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(direction, 0);
    EXPECT_FALSE(CSmAttributeDef::FindAttr_edgeinfo_v3(nullptr, &found));
}

TEST_F(AttributeStoreTest, EveryKindSurvivesSavingAndReloading) {
    const auto faces = body_->faces();
    IAttributePtr a;
    WStr name;
    CSmAttributeDef names(part_);
    const auto next = [&] {
        EXPECT_TRUE(names.GenUniqName(&name));
        return name;
    };
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_face(part_, faces[0], next(), &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_face(a, 2, 1, -7, 3, 0, 0, 1, 4));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_ed_solidmakerdata(part_, edge_, next(), &a));
    const SolidMakerData data{true, -1, -1, 0.0015, 0, -1, 0, 0};
    ASSERT_TRUE(CSmAttributeDef::SetParam_ed_solidmakerdata(a, &data));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_SteelMaterialData(part_, body_, next(), &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_SteelMaterialData(a, 3, {0, 0, 1, 0, 0, 0}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, faces[1], CSmAttributeDef::GetJXBaseFace(), u"JX_BaseFace", true, &a));
    const double normal[3] = {0, 0, -1};
    ASSERT_TRUE(CSmAttributeDef::SetParam_baseface(a, 1, 0x10, 1403, normal, 1, 0.002, 1, 2));
    const ISketchPtr sketch = part_->insertSketchFeature(u"Forming1", false).value->sketch();
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_sketch(part_, sketch, next(), &a));
    ASSERT_TRUE(CSmAttributeDef::SetParam_sketch(a, u"Burring", 7, 1, 3, 2, 1, 0, u"f", u"b", 0, 0.0, false, 0, true,
                                                 false, 2, 0, 0, u"", u"", u"", u""));

    const cadhost::testkit::DocumentSnapshot before = cadhost::testkit::Snapshot(*part_);
    const std::filesystem::path file = temp("kinds.part");
    const auto back = cadhost::testkit::SaveReload(app_, part_, file);
    ASSERT_TRUE(back);
    EXPECT_EQ(cadhost::testkit::Differences(before, cadhost::testkit::Snapshot(*back)), "");
    const auto reread = back->asPart();
    const auto body = reread->bodies().front();
    int v[8] = {};
    ASSERT_TRUE(CSmAttributeDef::FindAttr_face(body->faces()[0], &a));
    ASSERT_TRUE(CSmAttributeDef::GetParam_face(a, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]));
    EXPECT_EQ(std::vector<int>(v, v + 8), (std::vector<int>{2, 1, -7, 3, 0, 0, 1, 4}));
    SolidMakerData readBack;
    ASSERT_TRUE(CSmAttributeDef::FindAttr_ed_solidmakerdata(body->edges()[0], &a));
    ASSERT_TRUE(CSmAttributeDef::GetParam_ed_solidmakerdata(a, &readBack));
    EXPECT_EQ(readBack, data);
    ASSERT_TRUE(CSmAttributeDef::FindAttr_base(body->faces()[1], &a, false));
    ASSERT_TRUE(CSmAttributeDef::FindAttr_SteelMaterialData(body, &a));
    // The counter goes on where it stopped.
    ASSERT_TRUE(CSmAttributeDef::GenUniqName(back, &name));
    EXPECT_EQ(name, u"JX_Sm_uniqname_4");
    std::filesystem::remove(file);
}

TEST_F(AttributeStoreTest, PersistentReferenceWrappers) {
    const CSmSWFace empty1(part_), empty2(part_);
    EXPECT_TRUE(empty1 == empty2);
    EXPECT_FALSE(empty1.IsSet());
    const CSmSWFace a(face_, part_), b(face_, part_);
    EXPECT_TRUE(a.IsSet());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != empty1);
    EXPECT_EQ(a.operator->(), face_);
    EXPECT_FALSE(empty1.operator->());
    // Equality ignores the document.
    const auto other = cadhost::testkit::PartFrom(app_, zrl::testing::FlatPlate());
    CSmSWFace elsewhere(other);
    elsewhere.SetID(a.GetID());
    EXPECT_TRUE(elsewhere == a);
    EXPECT_FALSE(elsewhere.operator->()); // not a face of that document
    // The default document is the host's active one.
    ASSERT_TRUE(app_.activateDocument(part_->title(), true).ok());
    EXPECT_EQ(CSmSWEdge().GetDocument(), part_);

    double normal[3] = {};
    const auto faces = body_->faces();
    for (const auto& f : faces)
        if (f->surfaceIdentity() == cadhost::kSurfacePlane) {
            ASSERT_TRUE(CSmSWFace(f, part_).GetNrmVector(normal));
            const auto n = f->normalAt({f->box()[0], f->box()[1], f->box()[2]});
            ASSERT_TRUE(n.ok());
            EXPECT_NEAR(normal[0] * n.value[0] + normal[1] * n.value[1] + normal[2] * n.value[2], 1.0, 1e-9);
            break;
        }
    std::vector<CSmSWEdge*> edges;
    ASSERT_TRUE(a.GetEdges(edges));
    EXPECT_EQ(edges.size(), face_->edges().size());
    double start[3] = {};
    ASSERT_TRUE(edges.front()->GetVertPosition(true, start));
    for (CSmSWEdge* e : edges)
        delete e;

    // The archive form: a 4-byte length, then the bytes.
    zrl::core::MemoryByteStream stream;
    {
        zrl::core::Archive out(stream, zrl::core::Archive::store);
        ASSERT_TRUE(a.Save(out));
        ASSERT_TRUE(empty1.Save(out));
        out.Close();
    }
    EXPECT_EQ(stream.Bytes().size(), 4u + cadhost::kIdSize + 4u);
    stream.SetPosition(0);
    CSmSWFace loaded(part_), untouched(face_, part_);
    {
        zrl::core::Archive in(stream, zrl::core::Archive::load);
        ASSERT_TRUE(loaded.Load(in));
        ASSERT_TRUE(untouched.Load(in)); // length 0 leaves the id as it was
    }
    zrl::core::MemoryByteStream shortStream({12, 0, 0, 0, 1, 2, 3});
    {
        zrl::core::Archive in(shortStream, zrl::core::Archive::load);
        CSmSWFace cut(part_);
        EXPECT_FALSE(cut.Load(in)); // a short read fails
        EXPECT_FALSE(cut.IsSet());
    }
    EXPECT_TRUE(loaded == a);
    EXPECT_TRUE(untouched == a);

    // A deleted face's wrapper gives nothing back.
    ASSERT_TRUE(part_->deleteBody(body_).value);
    EXPECT_FALSE(a.operator->());
}

TEST_F(AttributeStoreTest, SketchWrappersRegisterSegmentsAndPoints) {
    const ISketchPtr sketch = part_->insertSketchFeature(u"S1", false).value->sketch();
    const ISketchPtr other = part_->insertSketchFeature(u"S2", false).value->sketch();
    const auto line = sketch->createSegment(0).value;
    const auto arc = sketch->createSegment(1).value;
    const auto point = sketch->createPoint().value;
    const auto foreign = other->createSegment(0).value;

    // Compare by id pair and type, or by persistent id.
    const CSmSWSketchSegment byPair(line, part_, false), byPairAgain(line, part_, false), arcPair(arc, part_, false);
    EXPECT_TRUE(byPair.IsValid());
    EXPECT_TRUE(byPair == byPairAgain);
    EXPECT_FALSE(byPair == arcPair);
    const CSmSWSketchSegment byId(line, part_, true);
    CSmSWSketchSegment forged(line, part_, true);
    forged.m_segmentId[1] = 99; // pairs do not matter when comparing by id
    EXPECT_TRUE(byId == forged);
    EXPECT_EQ(byPair.operator->(), line);
    EXPECT_EQ(byId.operator->(), line);
    EXPECT_EQ(CSmSWSketchPoint(point, part_).operator->(), point);

    CSmSWSketch wrapper(part_);
    EXPECT_FALSE(wrapper.IsSet());
    ASSERT_TRUE(wrapper.RegistSegment(line)); // an empty wrapper takes the sketch of the first item
    EXPECT_EQ(wrapper.operator->(), sketch);
    ASSERT_TRUE(wrapper.RegistSegment(line)); // twice: one entry
    ASSERT_TRUE(wrapper.RegistSegment(arc));
    ASSERT_TRUE(wrapper.RegistSegment(point));
    EXPECT_EQ(wrapper.Segments().size(), 2u);
    EXPECT_FALSE(wrapper.RegistSegment(foreign)); // another sketch
    EXPECT_EQ(wrapper.Segments().size(), 2u);
    EXPECT_TRUE(wrapper.IsRegistSegment(arc));
    EXPECT_FALSE(wrapper.IsRegistSegment(foreign)); // its pair names the other sketch
    const CSmSWSketch copy = wrapper;               // copies share the entries
    wrapper.ClearSegment();
    EXPECT_TRUE(wrapper.Segments().empty());
    EXPECT_EQ(wrapper.Points().size(), 1u);
    EXPECT_EQ(copy.Segments().size(), 2u);

    CSmSWSketch doomed = copy;
    ASSERT_TRUE(doomed.DeleteSegments(false));
    EXPECT_TRUE(sketch->segmentList().empty());
    EXPECT_TRUE(sketch->pointList().empty());
    EXPECT_FALSE(byId.operator->()); // its id retired
}

TEST(CSmModelElemTest, RecordsAndTheirIndex) {
    cadhost::Application app;
    const auto part = cadhost::testkit::PartFrom(app, zrl::testing::FlatPlate());
    const auto faces = part->bodies().front()->faces();
    CSmFaceSetElem list;
    EXPECT_EQ(list.GetElemNum(), 0);
    WStr unused = u"ignored";
    list.AddElement(faces[0], QelEntity(1), 1, 2, 3, 4, unused);
    list.AddElement(faces[1], QelEntity(2), 5, 6, 7, 8, unused);
    list.AddElement(faces[0], QelEntity(3), 9, 9, 9, 9, unused);
    EXPECT_EQ(list.GetElemNum(), 2);
    ASSERT_EQ(list.GetRecordCount(), 3);
    EXPECT_EQ(list[2]->first, 0);
    EXPECT_EQ(list[1]->data->value[3], 8);
    EXPECT_EQ(list[0]->data->reserved[11], 0);
    EXPECT_TRUE(list.ForEachFunc(42, nullptr, QelEntity(), nullptr, nullptr));

    struct Counting : CSmModelElem<SolidMakerData, 1> {
        int seen = 0;
        bool ForEachFunc(int, SWEntity*, QelEntity, SolidMakerData*, void*) override { return ++seen < 2; }
    } counting;
    (void)counting.AddElem(faces[0], QelEntity(1), new SolidMakerData());
    (void)counting.AddElem(faces[1], QelEntity(2), new SolidMakerData());
    (void)counting.AddElem(faces[2], QelEntity(3), new SolidMakerData());
    EXPECT_FALSE(counting.ForEach(0, nullptr)); // stopped at the second record
    EXPECT_EQ(counting.seen, 2);
    {
        const Counting copy = counting; // copies share the records; each is freed once
        EXPECT_EQ(copy.GetElemNum(), 3);
    }
    EXPECT_TRUE(counting.DelElem(faces[1]));
    EXPECT_EQ(counting.GetElemNum(), 2);
    EXPECT_FALSE(counting.DelElem(faces[1]));
}

TEST(SmHexTextTest, DoublesAndTokens) {
    WStr text;
    SmDoublesToHexText({1.0, 0.0}, text);
    EXPECT_EQ(text, u"000000000000f03f0000000000000000");
    SmDoublesToHexText({}, text);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(SmSplitTokens(u"ab@cd@ef"), (std::vector<WStr>{u"ab", u"cd"}));
    std::vector<double> values;
    EXPECT_TRUE(SmHexTextToDoubles(u"000000000000f03f", values));
    EXPECT_EQ(values, std::vector<double>{1.0});
    EXPECT_FALSE(SmHexTextToDoubles(u"0g", values));
}

} // namespace
