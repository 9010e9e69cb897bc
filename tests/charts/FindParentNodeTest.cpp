// The owning node of a DB section or circuit: found by the leading part of its
// designation, one level at a time, and refused when there is none, more than one, or
// a node without a designation.
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"
#include "support/RecordingBoxes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr LONG kNodeType = 7;
constexpr LONG kCircuitType = 8;

// The nodes' control designations, as the host would give them.
class NodesMapping final : public CVRNIMapping {
public:
    // Keyed by instance id. A missing key and an empty text are different cases: the first makes
    // the lookup fail and the search ends without a message, the second succeeds with an empty
    // value and is refused with IDM_NODE_WITHOUT_ABS_REF.
    std::map<LONG, std::string> designations;
    BOOL GetValueFromAbsRefDesign(int mode, LONG aspInstId, const std::string&,
                                  std::string& value) override {
        const auto found = designations.find(aspInstId);
        // Only mode 1 is answered; another mode fails even for a known node, with value cleared.
        if (mode != 1 || found == designations.end()) {
            value.clear();
            return FALSE;
        }
        value = found->second;
        return TRUE;
    }
    // The record and the designation are two stores joined by aspInstId, so a test can drop one
    // and keep the other.
    void AddNode(LONG aspInstId, const std::string& name, const std::string& designation) {
        m_MapList.push_back(CMapParam::Unplaced(kNodeType, 1, aspInstId, name));
        designations[aspInstId] = designation;
    }
};

class FindParentNodeTest : public ::testing::Test {
protected:
    // The messages must be loaded first, because the tests compare box texts with GLoadString and
    // GFormatMessage.
    void SetUp() override { ASSERT_TRUE(GMessageInit(nullptr, 0)); }
    NodesMapping m;
    RecordingBoxes boxes;
    LONG id = 0;
    std::string name;
};

TEST_F(FindParentNodeTest, TheNodeIsTheLeadingPartOfTheDesignationUpToAPoint) {
    m.AddNode(11, "N_A", "=A");
    m.AddNode(12, "N_A1", "=A1");
    m.m_MapList.push_back(CMapParam::Unplaced(kCircuitType, 2, 13, "C1")); // not a node
    struct Case {
        const char* designation;
        LONG id;
        const char* name;
    };
    // No node is called "=A1.B2"; without its last part it is "=A1", node 12. Node 11 does not
    // match though "=A" begins the same text, since a match has to end at a point or at the end.
    // "=A1.B2.C3" needs two such steps, and "=a1" shows that case is ignored.
    for (const Case& c : {Case{"=A1.B2", 12, "N_A1"}, Case{"=a1", 12, "N_A1"},
                          Case{"=A.B2", 11, "N_A"}, Case{"=A1.B2.C3", 12, "N_A1"}}) {
        SCOPED_TRACE(c.designation);
        id = 0;
        name.clear();
        ASSERT_TRUE(m.FindParentNode(c.designation, kNodeType, id, name));
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(name, c.name);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FindParentNodeTest, NoNodeOrTwoNodesOrANodeWithoutDesignationAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::pair<LONG, std::string>> nodes;
        const char* designation;
        UINT message;
    };
    const std::vector<Case> cases = {
        {"a designation that only begins like a node's",
         {{11, "=A"}},
         "=A1.B2",
         IDM_PARENT_NODE_NOT_FOUND},
        {"a node's designation met inside, not leading",
         {{11, "=B"}},
         "=X.=B.C",
         IDM_PARENT_NODE_NOT_FOUND},
        {"two nodes that both match", {{11, "=A1"}, {12, "=a1"}}, "=A1", IDM_ABS_REF_NOT_UNIQUE},
        {"a node without designation, though another matches",
         {{11, "=A1"}, {12, ""}},
         "=A1.B",
         IDM_NODE_WITHOUT_ABS_REF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mapping for each case keeps the nodes of earlier cases out; the boxes are shared
        // and cleared instead.
        NodesMapping mapping;
        for (const auto& [nodeId, designation] : c.nodes) {
            mapping.AddNode(nodeId, "N" + std::to_string(nodeId), designation);
        }
        boxes.ForgetShown();
        EXPECT_FALSE(mapping.FindParentNode(c.designation, kNodeType, id, name));
        ASSERT_EQ(boxes.Shown().size(), 1U);
        const std::string text = boxes.Shown()[0].text;
        if (c.message == IDM_ABS_REF_NOT_UNIQUE) {
            // The message names =a1, the spelling of the second node, not =A1 as searched for.
            EXPECT_EQ(text, GFormatMessage(IDM_ABS_REF_NOT_UNIQUE, "=a1"));
        } else {
            EXPECT_EQ(text, GLoadString(c.message));
        }
    }
}

TEST_F(FindParentNodeTest, ANodeWhoseDesignationCannotBeHadEndsTheSearchQuietly) {
    m.AddNode(11, "N_A", "=A");
    // The node's record stays in the map, so the search still meets it, but the lookup of its
    // designation now fails.
    m.designations.erase(11);
    EXPECT_FALSE(m.FindParentNode("=A.B", kNodeType, id, name));
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
