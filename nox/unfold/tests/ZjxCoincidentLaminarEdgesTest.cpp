// Coincident boundary edges: marked pairwise when they lie on top of each other, split first where they overlap
// only in part, left alone when they only touch.
#include "nox/unfold/offset/ZjxCoincidentLaminarEdges.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <cstdint>

namespace {

using namespace nox::testing;

class ZjxCoincidentLaminarEdgesTest : public UnfoldTest {};

QelList<QelEdge> Chain(const QelBody& body) {
    QelList<QelList<QelEdge>> chains;
    EXPECT_TRUE(body.GetLaminarEdges(chains).Ok());
    QelList<QelEdge> chain;
    for (const QelList<QelEdge>& c : chains) {
        chain.insert(chain.end(), c.begin(), c.end());
    }
    return chain;
}

TEST_F(ZjxCoincidentLaminarEdgesTest, EdgesOnTopOfEachOtherAreMarkedPairwise) {
    struct Case {
        const char* name;
        double shift;      // of the second square along the shared line x = 0.01
        double gap;        // between the squares across that line
        int marked;        // edges carrying the mark
        std::size_t grown; // pieces added to the chain by splits
    };
    const Case cases[] = {
        {"side by side", 0.0, 0.0, 2, 0},
        {"overlapping in part", 0.005, 0.0, 2, 2},
        {"apart", 0.0, 0.001, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double s = 0.01;
        const double x = s + c.gap;
        const QelBody first = PolygonSheet({{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0}});
        const QelBody second =
            PolygonSheet({{x, c.shift, 0}, {x + s, c.shift, 0}, {x + s, c.shift + s, 0}, {x, c.shift + s, 0}});
        QelList<QelEdge> chain = Chain(first);
        const QelList<QelEdge> other = Chain(second);
        chain.insert(chain.end(), other.begin(), other.end());
        const std::size_t before = chain.size();
        const int id = modeler->GenTempAttributeId();
        ASSERT_EQ(zf_umark_coincident_laminar_edges(chain, id), 0);
        EXPECT_EQ(chain.size(), before + c.grown);
        QelList<QelEdge> marked;
        for (const QelEdge& edge : chain) {
            if (edge.IsAttributeExist(nox::kAttrKeepCoincidentEdge)) {
                marked.push_back(edge);
            }
        }
        ASSERT_EQ(static_cast<int>(marked.size()), c.marked);
        if (marked.size() == 2) {
            // Each names the other, and both run along x = 0.01 over the common part only.
            std::int32_t tag = 0;
            ASSERT_TRUE(marked[0].GetAttribute(nox::kAttrKeepCoincidentEdge, sizeof tag, &tag).Ok());
            EXPECT_EQ(tag, marked[1].GetTag());
            ASSERT_TRUE(marked[1].GetAttribute(nox::kAttrKeepCoincidentEdge, sizeof tag, &tag).Ok());
            EXPECT_EQ(tag, marked[0].GetTag());
            for (const QelEdge& edge : marked) {
                const QelReturn<double> length = edge.GetLength();
                ASSERT_TRUE(length.Ok());
                EXPECT_NEAR(length.Value(), s - c.shift, 1e-9);
            }
        }
    }
}

} // namespace
