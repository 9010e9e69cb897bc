// ResourceId.h - the type of a string resource's id: the id's number, with the
// arguments its text's printf conversions take, read from the text when it compiles.
//
// The message functions take only the arguments an id's type names, so a message
// shown with an argument too many, too few or of the wrong kind does not build,
// instead of showing the user a box of garbage or crashing in it.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

// What one conversion of a text takes: %s a C string, %d, %i and %c an int, %u, %x,
// %X and %o an unsigned int.
enum class MessageArg : unsigned char { text = 1, signedInt = 2, unsignedInt = 3 };

// The id of a string resource whose text takes `Args`. It stands for its number
// wherever a number is wanted (loading the text, box titles, comparisons).
template <MessageArg... Args> struct ResourceId {
    UINT value;
    constexpr operator UINT() const noexcept { return value; }
};

namespace eovrn::detail {

inline constexpr unsigned kMaxConversions = 32;

// Called only when a text holds what the message functions cannot check, so that
// the compiler names the fault where the text is declared.
void TextHasAConversionTheMessageFunctionsDoNotTake();
void TextHasMoreThan32Conversions();

// The conversions of `format`, two bits each from the lowest: a MessageArg, or 0
// after the last.
consteval std::uint64_t ConversionsOf(std::string_view format) {
    std::uint64_t code = 0;
    unsigned count = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            continue;
        }
        if (++i < format.size() && format[i] == '%') {
            continue;
        }
        while (i < format.size() &&
               std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
            ++i;
        }
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            ++i;
        }
        MessageArg arg{};
        if (i < format.size() && format[i] == 's') {
            arg = MessageArg::text;
        } else if (i < format.size() &&
                   std::string_view("dic").find(format[i]) != std::string_view::npos) {
            arg = MessageArg::signedInt;
        } else if (i < format.size() &&
                   std::string_view("uxXo").find(format[i]) != std::string_view::npos) {
            arg = MessageArg::unsignedInt;
        } else {
            TextHasAConversionTheMessageFunctionsDoNotTake();
        }
        if (count == kMaxConversions) {
            TextHasMoreThan32Conversions();
        }
        code |= static_cast<std::uint64_t>(arg) << (2 * count++);
    }
    return code;
}

consteval std::size_t CountOf(std::uint64_t code) {
    std::size_t count = 0;
    for (; code != 0; code >>= 2) {
        ++count;
    }
    return count;
}

template <std::uint64_t Code, std::size_t... I>
ResourceId<static_cast<MessageArg>((Code >> (2 * I)) & 3)...> IdOfCode(std::index_sequence<I...>);

template <std::uint64_t Code>
using IdOf = decltype(IdOfCode<Code>(std::make_index_sequence<CountOf(Code)>()));

// Whether `Arg`, passed through C varargs, is what conversion `Expected` reads.
template <MessageArg Expected, typename Arg> constexpr bool FitsConversion() {
    using Passed = std::decay_t<Arg>;
    if constexpr (Expected == MessageArg::text) {
        return std::is_same_v<Passed, const char*> || std::is_same_v<Passed, char*>;
    } else if constexpr (std::is_integral_v<Passed> || std::is_enum_v<Passed>) {
        // What varargs make of it: bool, char, short and unscoped enums become int.
        // Windows' LONG is a long of an int's size there, which %d reads as it is;
        // where a long is wider (POSIX 64-bit) it does not fit.
        using Promoted = decltype(+std::declval<Passed>());
        return sizeof(Promoted) == sizeof(int) &&
               std::is_signed_v<Promoted> == (Expected == MessageArg::signedInt);
    } else {
        return false;
    }
}

template <typename Id, typename... Args> struct ArgumentsFitId : std::false_type {};

template <MessageArg... Expected, typename... Args>
requires(sizeof...(Expected) ==
         sizeof...(Args)) struct ArgumentsFitId<ResourceId<Expected...>, Args...>
    : std::bool_constant<(FitsConversion<Expected, Args>() && ...)> {
};

} // namespace eovrn::detail

// The type of the id of a text: EOVRN_RESOURCE_ID_OF("Error writing \"%s\".") is
// ResourceId<MessageArg::text>.
#define EOVRN_RESOURCE_ID_OF(text) ::eovrn::detail::IdOf<::eovrn::detail::ConversionsOf(text)>

// Whether a message of id type `Id` may be shown with `Args`: as many as its text
// has conversions, each of the kind its conversion reads.
template <typename Id, typename... Args>
concept MessageArgumentsFit = eovrn::detail::ArgumentsFitId<Id, Args...>::value;
