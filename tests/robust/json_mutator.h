#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace robust {

/// Makes damaged and hostile variants of JSON files. Most variants keep the text JSON and change
/// one value where the game reads it (a number pushed to an extreme or turned negative, a value of
/// another kind, a member dropped or renamed, an array grown large or emptied, a text that holds
/// JSON mutated inside); the rest damage the bytes (flips, cuts, repeats, splices of two seeds),
/// as a disk or an editor would.
class JsonMutator {
public:
    explicit JsonMutator(std::uint64_t seed)
        : _random(seed) {}

    /// One variant of `seed`; `other` is a second seed to splice from.
    std::string Mutate(const std::string& seed, const std::string& other);

private:
    std::string MutateBytes(std::string text, const std::string& other);
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(_random() % n); }

    std::mt19937_64 _random;
};

} // namespace robust
