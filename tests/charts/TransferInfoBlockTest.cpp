// TransferInfoBlockTest.cpp - the host's drag block read to the byte: its count and
// items, and the blocks that lie about themselves refused without a change.
#include "charts/TransferInfoBlock.h"
#include "support/TransferInfoBlocks.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Checks the drag block from both sides: items are written to bytes, read back, and read again
// from blocks whose count, length or texts do not agree. A reader takes the count first and then
// fetches items by index, but the item reader checks the block itself and does not rely on that
// first call. A refused read returns FALSE and leaves the caller's variables as they were. The
// items here include a 40-character text and extreme numbers, so cutting and sign are covered by
// the round trip.
TEST(TransferInfoBlockTest, TheWriterWritesWhatTheReaderReadsWithTextsCutToTheirFields) {
    const std::vector<TransferItem> items = {
        DraggedObject(4711, "PUMP"),
        TransferItem{{std::string(40, 'x'), "", "=P1", "EO"}, -1, 0, 7, 0x7FFFFFFF}};
    const std::vector<std::uint8_t> block = WriteTransferBlock(items);
    ASSERT_EQ(block.size(), kTransferItemsOffset + 2 * kTransferItemSize);
    // Both start at values other than the expected 2 and 0, so a read that succeeds without
    // storing anything would be noticed.
    LONG count = 0;
    LONG second = 1;
    ASSERT_TRUE(ReadTransferCount(block, count, second));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(second, 0);
    for (LONG i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const TransferItem& written = items[static_cast<std::size_t>(i)];
        TransferItem read;
        ASSERT_TRUE(ReadTransferItem(block, i, read));
        for (std::size_t t = 0; t < read.texts.size(); ++t) {
            // A field gives up one place to the closing zero. Shorter texts pass through substr
            // unchanged, so one comparison serves both the cut text and the whole ones.
            EXPECT_EQ(read.texts[t], written.texts[t].substr(0, kTransferTextSize - 1));
        }
        EXPECT_EQ(read.lValue1, written.lValue1);
        EXPECT_EQ(read.lValue2, written.lValue2);
        EXPECT_EQ(read.lValue3, written.lValue3);
        EXPECT_EQ(read.lValue4, written.lValue4);
    }
    // No items still gives a full header, not an empty block.
    EXPECT_EQ(WriteTransferBlock({}).size(), kTransferItemsOffset);
}

TEST(TransferInfoBlockTest, ReadsTheCountAndEveryFieldOfEachItem) {
    TransferInfoBlock source;
    // A negative second value is accepted and keeps its sign, unlike a negative count, which makes
    // the block unreadable.
    source.secondValue = -5;
    // The 32 x's are the longest text that still leaves room for its zero; they must come back
    // whole. The four different numbers show that no two fields are swapped.
    source.items = {
        TransferItem{
            {"PUMP", "feed pump", "=P1.A1", std::string(32, 'x')}, 4711, -2, 0x7FFFFFFF, -1},
        DraggedObject(12, "VALVE")};
    const std::vector<std::uint8_t> block = source.Bytes();
    ASSERT_EQ(block.size(), kTransferItemsOffset + 2 * kTransferItemSize);

    LONG count = 0;
    LONG second = 0;
    ASSERT_TRUE(ReadTransferCount(block, count, second));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(second, -5);

    TransferItem item;
    ASSERT_TRUE(ReadTransferItem(block, 0, item));
    EXPECT_EQ(item.texts,
              (std::array<std::string, 4>{"PUMP", "feed pump", "=P1.A1", std::string(32, 'x')}));
    EXPECT_EQ(item.lValue1, 4711);
    EXPECT_EQ(item.lValue2, -2);
    EXPECT_EQ(item.lValue3, 0x7FFFFFFF);
    EXPECT_EQ(item.lValue4, -1);
    ASSERT_TRUE(ReadTransferItem(block, 1, item));
    EXPECT_EQ(item.texts[0], "VALVE");
    EXPECT_EQ(item.lValue1, 12);
}

TEST(TransferInfoBlockTest, RefusesWhatTheBlockDoesNotHoldAndChangesNothing) {
    // Sets the count apart from the number of items really stored, which is how a block comes to
    // lie about itself.
    const auto withCount = [](std::int64_t count, std::size_t items) {
        TransferInfoBlock source;
        source.items.assign(items, DraggedObject(9));
        source.count = count;
        return source.Bytes();
    };
    // Takes the block by value, so shortening it leaves the source bytes alone.
    auto cut = [](std::vector<std::uint8_t> block, std::size_t size) {
        block.resize(size);
        return block;
    };
    TransferInfoBlock longText;
    longText.items = {DraggedObject(9)};
    // One character more than the 32 that fit. The field is then full and has no closing zero, and
    // the reader must refuse it rather than run on into the next field.
    longText.items[0].texts[2] = std::string(33, 'y');

    struct Row {
        const char* name;
        std::vector<std::uint8_t> block;
        bool countRead;
        LONG index;
    };
    // In the first eight rows the count itself is refused, in the rest just the item. Two items
    // need 20 + 2 * 152 = 324 bytes, so 323 bytes fail as a whole although item 0 is complete. The
    // largest count times 152 does not fit in 32 bits, so a size check done in that width could
    // wrap and pass. With a count of 2 the valid indexes are 0 and 1, so 2 and -1 are refused.
    const Row rows[] = {
        {"empty block", {}, false, 0},
        {"header without the count", cut(withCount(1, 1), 14), false, 0},
        {"count without the second value", cut(withCount(1, 1), 18), false, 0},
        {"negative count", withCount(-1, 1), false, 0},
        {"most negative count", withCount(std::numeric_limits<std::int32_t>::min(), 1), false, 0},
        {"huge count", withCount(std::numeric_limits<std::int32_t>::max(), 1), false, 0},
        {"more items counted than there are", withCount(3, 2), false, 0},
        {"last item one byte short", cut(withCount(2, 2), 20 + 2 * 152 - 1), false, 1},
        {"count 0: no item 0", withCount(0, 0), true, 0},
        {"index at the count", withCount(2, 2), true, 2},
        {"negative index", withCount(2, 2), true, -1},
        {"text without its zero", longText.Bytes(), true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Marker values that no row holds as its count, to show that a refusal writes neither
        // output.
        LONG count = -7;
        LONG second = -8;
        EXPECT_EQ(ReadTransferCount(row.block, count, second), row.countRead ? TRUE : FALSE);
        if (!row.countRead) {
            EXPECT_EQ(count, -7);
            EXPECT_EQ(second, -8);
        }
        TransferItem item{{"kept", "", "", ""}, 1, 2, 3, 4};
        // Expected to fail in each row, also where the count was refused, so the item reader has
        // to repeat the check of the block.
        EXPECT_FALSE(ReadTransferItem(row.block, row.index, item));
        EXPECT_EQ(item.texts[0], "kept");
        EXPECT_EQ(item.lValue1, 1);
        EXPECT_EQ(item.lValue4, 4);
    }
}

TEST(TransferInfoBlockTest, BytesAfterTheCountedItemsAreNotRead) {
    TransferInfoBlock source;
    source.items = {DraggedObject(21), DraggedObject(22)};
    // Two items are stored but one is counted. Item 1 lies fully inside the bytes and is still
    // refused, because the count sets the limit and not the size of the block.
    source.count = 1;
    LONG count = 0;
    LONG second = 0;
    TransferItem item;
    ASSERT_TRUE(ReadTransferCount(source.Bytes(), count, second));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(ReadTransferItem(source.Bytes(), 0, item));
    EXPECT_EQ(item.lValue1, 21);
    EXPECT_FALSE(ReadTransferItem(source.Bytes(), 1, item));
}

} // namespace
