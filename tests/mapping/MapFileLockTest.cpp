// MapFileLockTest.cpp - the lock file of a changer, the sharing between clients and
// the retry questions.
#include "MapFileFixture.h"

#include "mapping/LockFileForm.h"
#include "mapping/MapFileLocks.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "support/EndedProcess.h"
#include "support/TextFiles.h"

#include <optional>

namespace maptest {
namespace {

// Runs two or more clients of one map against each other. The fixture's m_mapping is the client
// under test. The others are stood in for by a hand-made lock file, a sharing lock held open
// through LockMapSharing, or a second Client(). Answers are queued on m_boxes before a call, and
// the boxes shown are counted and compared afterwards, so both the result and the number of
// questions are pinned. ReadAgainMapFile(FALSE) takes the lock file, and WriteMapFile gives it
// back or keeps it according to its argument.
class MapFileLockTest : public MapFileTest {
protected:
    void SetUp() override {
        MapFileTest::SetUp();
        CreateProjectMap();
        AddInstances({Record(103, 2, 21, "CI21"), Record(103, 2, 22, "CI22", "N1", "P1", "I1")});
        // Boxes shown while the map was built are dropped, so the counts in the tests start at
        // zero.
        m_boxes.ForgetShown();
    }

    // Checks a whole retry box: the reason, then the common question 194. Reason 196 is used where
    // a lock file is in the way, 193 where the map itself is held open by another client.
    void ExpectRetryQuestion(const platform::MessageBoxRequest& box, UINT reason) const {
        std::string text = MessageText(reason);
        // A reason text without a placeholder is compared as it stands; otherwise the first %s
        // becomes the map's path.
        if (const auto at = text.find("%s"); at != std::string::npos) {
            text.replace(at, 2, m_mapPath);
        }
        EXPECT_EQ(box.text, text + MessageText(194));
        EXPECT_EQ(box.title, "Orvani - LPS");
        // 0x24 is MB_YESNO (0x04) with MB_ICONQUESTION (0x20).
        EXPECT_EQ(box.type, 0x24u);
    }

    // Nothing is written, so the file names no holder and the changer can only wait for it. The
    // unnamed File ends with the statement, so no handle stays open on the lock file.
    void MakeLockFile() const {
        platform::File(m_lockPath, platform::FileAccess::write, platform::FileShare::denyNone,
                       platform::FileCreation::createAlways);
    }
};

TEST_F(MapFileLockTest, AnotherClientsLockFileAsksToRetryAndNoLeavesItAlone) {
    MakeLockFile();
    // Yes leads to a second look, which meets the same lock file and asks again; No then ends the
    // call. Hence two boxes for one reload.
    m_boxes.Answer({IDYES, IDNO});
    EXPECT_FALSE(m_mapping->ReadAgainMapFile(FALSE));
    ASSERT_EQ(m_boxes.Shown().size(), 2u) << "Yes looks again, No gives up";
    ExpectRetryQuestion(m_boxes.Shown()[0], 196);
    ExpectRetryQuestion(m_boxes.Shown()[1], 196);
    EXPECT_TRUE(LockFileExists());

    // A reader is not held up by the lock file.
    m_boxes.ForgetShown();
    EXPECT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_TRUE(m_boxes.Shown().empty());
    // Seven records from CreateProjectMap and the two circuits added in SetUp.
    EXPECT_EQ(m_mapping->m_MapList.size(), 9u);
}

TEST_F(MapFileLockTest, TheLockLastsFromTheChangeReloadUntilTheWriteGivesItBack) {
    EXPECT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_FALSE(LockFileExists()) << "readers never create it";

    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    EXPECT_TRUE(LockFileExists());
    // TRUE keeps the lock for a further write; the FALSE below ends the change and removes the
    // lock file.
    ASSERT_TRUE(m_mapping->WriteMapFile(TRUE));
    EXPECT_TRUE(LockFileExists());
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
    EXPECT_FALSE(LockFileExists());
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(MapFileLockTest, UpdateMapRecordPlacesACircuitAndReleasesTheLockByItsMode) {
    // Mode 0 needs no reload beforehand: the update takes the lock, writes the map and releases
    // the lock within the call.
    ASSERT_TRUE(m_mapping->UpdateMapRecord(21, "NODE7", "PROG", "INST", 0));
    EXPECT_FALSE(LockFileExists());
    // A second client has to read the file, so this shows that the placement reached the disk and
    // not just the list in m_mapping.
    auto other = Client();
    ASSERT_TRUE(other->ReadAgainMapFile(TRUE));
    std::string node, prog, inst;
    ASSERT_TRUE(other->FindCircuitPlace(21, node, prog, inst));
    EXPECT_EQ(node + "/" + prog + "/" + inst, "NODE7/PROG/INST");
    EXPECT_EQ(other->m_MapList.size(), 9u);

    EXPECT_FALSE(m_mapping->UpdateMapRecord(999, "N", "P", "I", 0));
    EXPECT_FALSE(LockFileExists()) << "an update of no record gives the lock back";

    // Modes 5 and 6: the caller holds the lock before and after.
    for (int mode : {5, 6}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
        // Placing a circuit at "0" in all three fields takes it out of its node, which is what
        // IsNotInserted(22) confirms at the end.
        EXPECT_TRUE(m_mapping->UpdateMapRecord(22, "0", "0", "0", mode));
        EXPECT_TRUE(LockFileExists());
        EXPECT_FALSE(m_mapping->UpdateMapRecord(999, "N", "P", "I", mode));
        EXPECT_TRUE(LockFileExists());
        // Gives the lock back, so that the next mode starts with a reload that can take it.
        ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
    }
    ASSERT_TRUE(other->ReadAgainMapFile(TRUE));
    EXPECT_TRUE(other->IsNotInserted(22));
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(MapFileLockTest, AWriterInProgressKeepsReadersAndChangersOut) {
    // Another client holds the map exclusively, as while it writes.
    platform::File writer = mapfile::LockMapSharing(m_mapPath, platform::FileShare::exclusive);
    // Both modes are shut out with the same question, and a changer that gives up leaves no lock
    // file behind.
    for (BOOL readOnly : {TRUE, FALSE}) {
        SCOPED_TRACE(readOnly);
        m_boxes.ForgetShown();
        m_boxes.Answer({IDYES, IDNO});
        EXPECT_FALSE(m_mapping->ReadAgainMapFile(readOnly));
        ASSERT_EQ(m_boxes.Shown().size(), 2u);
        ExpectRetryQuestion(m_boxes.Shown()[1], 193);
        EXPECT_FALSE(LockFileExists());
    }
    m_boxes.ForgetShown();
    // The write asks as well, since it cannot get the map while another client holds it.
    EXPECT_FALSE(m_mapping->WriteMapFile(TRUE));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    ExpectRetryQuestion(m_boxes.Shown()[0], 193);

    writer.Close();
    EXPECT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
}

TEST_F(MapFileLockTest, AChangerShutOutOfItsWriteGivesItsLockFileBack) {
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    ASSERT_TRUE(LockFileExists());
    // Another client reads the map and keeps it open while the changer writes.
    platform::File reader = mapfile::LockMapSharing(m_mapPath, platform::FileShare::denyWrite);
    m_boxes.Answer({IDNO});
    // The write fails, yet FALSE still means that the change is over, so the lock file goes. If it
    // stayed, other changers would keep waiting for a change that nobody is making.
    EXPECT_FALSE(m_mapping->WriteMapFile(FALSE));
    EXPECT_FALSE(LockFileExists()) << "an abandoned change must not lock the map for good";

    // A changer that keeps its lock for a further write keeps it.
    reader.Close();
    // The failed write gave the lock back, so it has to be taken again before the second case.
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    reader = mapfile::LockMapSharing(m_mapPath, platform::FileShare::denyWrite);
    m_boxes.Answer({IDNO});
    EXPECT_FALSE(m_mapping->WriteMapFile(TRUE));
    EXPECT_TRUE(LockFileExists());
}

TEST_F(MapFileLockTest, AReaderKeepsWritersOutButNotOtherReaders) {
    platform::File reader = mapfile::LockMapSharing(m_mapPath, platform::FileShare::denyWrite);
    EXPECT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_TRUE(m_boxes.Shown().empty());

    EXPECT_FALSE(m_mapping->WriteMapFile(FALSE));
    // Unlike WriteMapFile, this fails without a box, so the count below stays at one.
    EXPECT_FALSE(m_mapping->AddAspectTypeRecord(107, 2, "Extra"));
    ASSERT_EQ(m_boxes.Shown().size(), 1u) << "only WriteMapFile asks";
    ExpectRetryQuestion(m_boxes.Shown()[0], 193);
    EXPECT_EQ(m_mapping->m_MapList.size(), 9u) << "the refused type record is not kept";

    // Once the reader is done, a change goes through.
    reader.Close();
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    EXPECT_TRUE(m_mapping->WriteMapFile(FALSE));
}

// A lock file names its holder. Only a process of this computer that no longer runs
// is offered to be taken over, with the file and the holder named; an empty lock file
// (another client's), a running holder or another computer's is waited for as before.
TEST_F(MapFileLockTest, ALockWhoseHolderIsGoneMayBeTakenOverAndNoOtherOne) {
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    // Parsed while the lock is held, because the write below removes the file.
    const std::optional<mapfile::LockHolder> ours = mapfile::ParseLockFile(ReadText(m_lockPath));
    ASSERT_TRUE(ours.has_value());
    EXPECT_TRUE(ours == mapfile::ThisClient());
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));

    mapfile::LockHolder gone = mapfile::ThisClient();
    // The id of a process that has already ended, on this computer's name: the one combination
    // that gets the offer.
    gone.process = {EndedProcessId(), 0};
    mapfile::LockHolder elsewhere = gone;
    // Same ended process id, different computer name. Whether that process still runs cannot be
    // told from here, so the changer has to wait.
    elsewhere.computer += "-OTHER";
    const std::string goneText = mapfile::LockFileText(gone);
    // Each row gives the lock file's text, the answers in order, and the questions expected in the
    // same order. In the last row the declined offer (241) is followed by the ordinary wait
    // question (196), so it needs two No answers.
    const struct {
        const char* row;
        std::string lockFile;
        std::vector<int> answers;
        BOOL taken;
        std::vector<UINT> questions; // 241 is the offer, 196 the wait
    } rows[] = {
        {"an empty lock file", "", {IDNO}, FALSE, {196}},
        {"a holder that runs", mapfile::LockFileText(mapfile::ThisClient()), {IDNO}, FALSE, {196}},
        {"another computer's holder", mapfile::LockFileText(elsewhere), {IDNO}, FALSE, {196}},
        {"a holder that is gone, taken over", goneText, {IDYES}, TRUE, {241}},
        {"a holder that is gone, declined", goneText, {IDNO, IDNO}, FALSE, {241, 196}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        WriteText(m_lockPath, row.lockFile);
        m_boxes.ForgetShown();
        for (const int answer : row.answers) {
            m_boxes.Answer(answer);
        }
        EXPECT_EQ(m_mapping->ReadAgainMapFile(FALSE), row.taken);
        ASSERT_EQ(m_boxes.Shown().size(), row.questions.size());
        for (std::size_t i = 0; i < row.questions.size(); ++i) {
            if (row.questions[i] == 196) {
                ExpectRetryQuestion(m_boxes.Shown()[i], 196);
            } else {
                EXPECT_EQ(m_boxes.Shown()[i].text,
                          "Lock file " + m_lockPath + " was left by process " +
                              std::to_string(gone.process.id) + " of this computer (" +
                              gone.computer +
                              "), which no longer runs.\nDo you want to take "
                              "the lock over?");
            }
        }
        // Holds for all rows: the file is either the new holder's or still the old one.
        EXPECT_TRUE(LockFileExists());
        EXPECT_EQ(ReadText(m_lockPath),
                  row.taken ? mapfile::LockFileText(mapfile::ThisClient()) : row.lockFile)
            << "taken over, the lock file names its new holder; else it stays as it was";
        mapfile::RemoveLockFile(m_lockPath);
        // The file was removed behind the object's back. After the row that took the lock over,
        // the flag would still claim a lock that no longer exists, so it is cleared before the
        // next row.
        m_mapping->m_bHoldsMapLock = FALSE;
    }
}

// Temporary files that killed writers left beside the map go with the next change.
TEST_F(MapFileLockTest, TemporaryFilesOfKilledWritersGoWithTheNextChange) {
    WriteText(m_mapPath + ".~00001234deadbeef", "part of a map");
    // Makes sure the name is one that the clean-up recognises; otherwise the checks below would
    // prove nothing.
    ASSERT_EQ(mapfile::LeftoverTemporaryFiles(m_mapPath).size(), 1u);
    EXPECT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_EQ(mapfile::LeftoverTemporaryFiles(m_mapPath).size(), 1u) << "a reader takes nothing";
    // The leftovers go as soon as the changer reloads, before it writes anything.
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    EXPECT_TRUE(mapfile::LeftoverTemporaryFiles(m_mapPath).empty());
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
    // The .shr file beside the map is not a leftover and has to survive the clean-up.
    EXPECT_TRUE(platform::FileExists(m_mapPath + ".shr"));
}

// Answers as a run without a person does (the script provider), counting the boxes.
class UnattendedBoxes final : public platform::MessageBoxProvider {
public:
    // The count lives in the caller, because the provider itself is handed over to
    // SetMessageBoxProvider. The caller's int must outlive this object.
    UnattendedBoxes(const std::string& answers, int& shown)
        : m_script(platform::MakeScriptProvider(answers)), m_shown(shown) {}
    int Answer(const platform::MessageBoxRequest& box) override {
        ++m_shown;
        return m_script->Answer(box);
    }
    // Passed through, so that the wrapper reports an unanswered box just as the script provider
    // does.
    bool LastBoxUnanswered() const override { return m_script->LastBoxUnanswered(); }

private:
    std::unique_ptr<platform::MessageBoxProvider> m_script;
    int& m_shown;
};

TEST_F(MapFileLockTest, ARunWithoutAPersonGivesUpWaitingForAnotherClient) {
    const int unattended = mapfile::RetryQuestion::kUnattendedRetries;
    struct Case {
        const char* what;
        const char* answers;
        bool lockFile; // else another client holds the map open
        BOOL readOnly;
        int questions;
    };
    // With a limit of n unattended retries, a run without answers asks n + 1 times: the first
    // question and n repeats. Scripted answers do not use up the limit, so two Yes give 2 + n + 1
    // = n + 3. A scripted No ends it after one question.
    const Case cases[] = {
        {"lock file, no answers", "", true, FALSE, unattended + 1},
        {"lock file, two Yes then none", "Yes,Yes", true, FALSE, unattended + 3},
        {"lock file, No", "No", true, FALSE, 1},
        {"map held open, reader without answers", "", false, TRUE, unattended + 1},
    };
    // Keeps the pause between retries short, as most cases run through the whole limit.
    m_mapping->m_dwRetryPause = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int shown = 0;
        auto previous =
            platform::SetMessageBoxProvider(std::make_unique<UnattendedBoxes>(c.answers, shown));
        // Declared inside the loop, so a map held open is released before the next case starts.
        std::optional<platform::File> writer;
        if (c.lockFile) {
            MakeLockFile();
        } else {
            writer = mapfile::LockMapSharing(m_mapPath, platform::FileShare::exclusive);
        }
        // EXPECT rather than ASSERT from here on: an early return would skip the restore below and
        // leave a provider installed that refers to a dead counter.
        EXPECT_FALSE(m_mapping->ReadAgainMapFile(c.readOnly));
        EXPECT_EQ(shown, c.questions);
        EXPECT_EQ(LockFileExists(), c.lockFile) << "another client's lock file stays";
        // Clears the lock file made for this case, since the last case expects none.
        mapfile::RemoveLockFile(m_lockPath);
        platform::SetMessageBoxProvider(std::move(previous));
    }
}

} // namespace
} // namespace maptest
