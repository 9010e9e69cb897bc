// ResourceIdsTest.cpp - every string resource has one name and its text, and a
// message's id takes exactly the arguments its text reads.
//
// What a message accepts is decided when it compiles, so the refusals are checked
// here at compile time: a change that lets a wrong argument through fails the build.
#include "common/ResourceIds.h"
#include "common/StringTable.h"
#include "support/StringResources.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using eovrn::FindStringResource;
using eovrn::detail::ConversionsOf;

// One string resource as StringTable.def declares it.
struct Declared {
    const char* name;
    UINT id;
    const char* text;
};

const std::vector<Declared>& DeclaredResources() {
    static const std::vector<Declared> declared{
#define EOVRN_STRING(name, id, text) {#name, name, text},
#include "common/StringTable.def"
#undef EOVRN_STRING
    };
    return declared;
}

TEST(ResourceIdsTest, EveryNameFindsItsTextAndEveryTextHasAName) {
    std::set<unsigned> named;
    for (const Declared& declared : DeclaredResources()) {
        SCOPED_TRACE(declared.name);
        const char* text = FindStringResource(declared.id);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, declared.text);
        EXPECT_TRUE(named.insert(declared.id).second) << "id named twice";
    }
    for (const StringResource& resource : AllStringResources()) {
        EXPECT_TRUE(named.contains(resource.id))
            << "string resource " << resource.id << " has no name";
    }
}

TEST(ResourceIdsTest, NamesInCodeAreTheNumbersOfTheirTexts) {
    // The clash this header ended: two texts that both once went by one name.
    EXPECT_STREQ(FindStringResource(IDM_NOT_NODE_CIRCUIT_OR_TYPE_CIRCUIT),
                 "Only Node Control Software or Circuit or Type Circuit  is allowed.");
    EXPECT_STREQ(FindStringResource(IDM_NOT_NODE_OR_CIRCUIT),
                 "Aspect is not of Type Node Control Software or Circuit.");
}

constexpr std::uint64_t Code(std::initializer_list<MessageArg> args) {
    std::uint64_t code = 0;
    unsigned at = 0;
    for (const MessageArg arg : args) {
        code |= static_cast<std::uint64_t>(arg) << (2 * at++);
    }
    return code;
}

TEST(ResourceIdsTest, ConversionsAreReadFromTheText) {
    using enum MessageArg;
    struct Case {
        const char* text;
        std::uint64_t read;
        std::uint64_t expected;
    };
    static constexpr Case cases[] = {
        {"no conversion", ConversionsOf("no conversion"), Code({})},
        {"100%% sure", ConversionsOf("100%% sure"), Code({})},
        {"%s #%05u", ConversionsOf("%s #%05u"), Code({text, unsignedInt})},
        {"%-8d|%c|%x", ConversionsOf("%-8d|%c|%x"), Code({signedInt, signedInt, unsignedInt})},
        {"%%%s%%", ConversionsOf("%%%s%%"), Code({text})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.read, c.expected);
    }
}

// The types the names get from their texts.
static_assert(std::is_same_v<decltype(IDM_INITIALIZE_ASPECT_FAILED), const ResourceId<>>);
static_assert(std::is_same_v<decltype(IDM_WRITE_ERROR), const ResourceId<MessageArg::text>>);
static_assert(
    std::is_same_v<decltype(IDM_BAD_ASPECT_TYPE_NUMBER), const ResourceId<MessageArg::signedInt>>);
static_assert(std::is_same_v<decltype(IPPG_TITLE_FORMAT),
                             const ResourceId<MessageArg::text, MessageArg::unsignedInt>>);

using OneText = ResourceId<MessageArg::text>;
using OneInt = ResourceId<MessageArg::signedInt>;
using OneUnsigned = ResourceId<MessageArg::unsignedInt>;

// What a message accepts: C strings for %s, what varargs pass as an int for %d and as
// an unsigned int for %u, and exactly as many as the text reads.
static_assert(MessageArgumentsFit<ResourceId<>>);
static_assert(MessageArgumentsFit<OneText, const char*>);
static_assert(MessageArgumentsFit<OneText, char[4]>);
static_assert(MessageArgumentsFit<OneText, char*>);
static_assert(MessageArgumentsFit<OneInt, int>);
static_assert(MessageArgumentsFit<OneInt, short>);
static_assert(MessageArgumentsFit<OneInt, bool>);
static_assert(MessageArgumentsFit<OneUnsigned, unsigned>);

// What it refuses: the faults that used to show the user a box of garbage or crash in it.
static_assert(!MessageArgumentsFit<OneText, std::string>);
static_assert(!MessageArgumentsFit<OneText, std::string_view>);
static_assert(!MessageArgumentsFit<OneText, int>);
static_assert(!MessageArgumentsFit<OneText, std::nullptr_t>);
static_assert(!MessageArgumentsFit<OneInt, const char*>);
static_assert(!MessageArgumentsFit<OneInt, long long>);
static_assert(!MessageArgumentsFit<OneInt, double>);
static_assert(!MessageArgumentsFit<OneInt, unsigned>);
static_assert(!MessageArgumentsFit<OneUnsigned, int>);
static_assert(!MessageArgumentsFit<OneUnsigned, unsigned long long>);
// A long is read by %d where it is an int's size (Windows' LONG), nowhere else.
static_assert(MessageArgumentsFit<OneInt, long> == (sizeof(long) == sizeof(int)));
static_assert(!MessageArgumentsFit<OneText>);
static_assert(!MessageArgumentsFit<OneText, const char*, const char*>);
static_assert(!MessageArgumentsFit<ResourceId<>, const char*>);
// An id is needed: a bare number would take anything.
static_assert(!MessageArgumentsFit<UINT>);

} // namespace
