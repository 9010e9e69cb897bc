// StructuredMutation.h - what the structure-aware mutators of the fuzz targets share:
// libFuzzer's own byte mutation as the fall-back, a seeded choice, and the edge values
// that the readers check for.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzzmutation {

class Choice {
public:
    explicit Choice(unsigned int seed) : m_random(seed) {}
    // A number from 0 to count - 1; count must not be 0.
    std::size_t Below(std::size_t count) { return m_random() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    template <typename T> const T& Of(const std::vector<T>& values) {
        return values[Below(values.size())];
    }

private:
    std::minstd_rand m_random;
};

// Numbers at the edges of what the readers take: signs, 16 and 32 bits, the
// version record's marks.
inline const std::vector<long long> kEdgeNumbers = {
    0, 1, -1, 2, 3, 99, 100, 111, 255, 256, 65535, 65536, 1111111111,
    INT32_MAX - 1, INT32_MAX, static_cast<long long>(INT32_MAX) + 1, INT32_MIN, LLONG_MAX};

// Texts at the edges: empty, the placeholders, a blank, lengths at the archive's
// length-prefix steps, a control character, a path that climbs, non-ASCII.
inline std::vector<std::string> EdgeTexts() {
    return {"", "0", " ", "x", std::string(254, 'x'), std::string(255, 'x'),
            std::string(256, 'x'), "\x01", "a\nb", "..\\..\\x", "\xE4\xF6\xFC", "\"", ","};
}

// Puts `text` in place of the input when it fits, else mutates the bytes as
// libFuzzer would: the size of the result.
inline std::size_t Emit(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                        const std::optional<std::string>& text) {
    if (!text || text->size() > maxSize || text->empty()) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::memcpy(data, text->data(), text->size());
    return text->size();
}

// The frame of every structured mutator: a quarter of the inputs, and those `read`
// cannot read (an empty optional), get libFuzzer's byte mutation; the others one to
// three mutations of their model, which `write` turns back into the format.
template <typename Read, typename Mutate, typename Write>
std::size_t MutateInShape(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                          unsigned int seed, Read read, Mutate mutate, Write write) {
    Choice choice(seed);
    if (choice.OneIn(4)) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    auto model = read(data, size);
    if (!model) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    for (std::size_t n = 1 + choice.Below(3); n > 0; --n) {
        mutate(*model, choice);
    }
    return Emit(data, size, maxSize, write(*model, choice));
}

} // namespace fuzzmutation
