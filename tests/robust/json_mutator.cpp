/*
 * Turns a seed JSON text into a damaged one, either by changing values in the parsed document or
 * by damaging its bytes. Mutate chooses the way, and falls back on MutateBytes when the seed does
 * not parse. Texts inside the document that hold JSON go through the same two methods again. Every
 * choice draws from the one generator in the object, so the same seed number and the same order of
 * calls give the same variants.
 */
#include "robust/json_mutator.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>

namespace robust {
namespace {

using json = nlohmann::ordered_json;

/// Every value of a document, objects and arrays included, as pointers into it.
void Collect(json& node, std::vector<json*>& out) {
    // The node goes in before its children, so the list starts with the root and is not empty even
    // for a lone number. The pointers hold only until the document changes shape.
    out.push_back(&node);
    if (node.is_structured()) {
        for (auto& child : node)
            Collect(child, out);
    }
}

json Extreme(std::mt19937_64& random) {
    // The values sit at and just past the limits of number types: 2147483648 is one above the
    // largest 32-bit int, and 3.5e38 is above the largest float but fits a double.
    static const std::array<json, 18> values{json(0),
                                             json(-1),
                                             json(1),
                                             json(-2147483648ll),
                                             json(2147483647),
                                             json(2147483648ll),
                                             json(-9223372036854775807ll - 1),
                                             json(18446744073709551615ull),
                                             json(1e300),
                                             json(-1e300),
                                             json(3.5e38),
                                             json(1e-45),
                                             json(-0.0),
                                             json(0.5),
                                             json(99999.0),
                                             json(-99999),
                                             json(1000000),
                                             json(7)};
    return values[random() % values.size()];
}

json OtherKind(std::mt19937_64& random) {
    // The present value is not looked at, so a replacement can happen to be of the same kind, such
    // as an empty array for an array.
    switch (random() % 7) {
    case 0:
        return nullptr;
    case 1:
        return json::array();
    case 2:
        return json::object();
    case 3:
        return "";
    case 4:
        return "NoType";
    case 5:
        return random() % 2 == 0;
    default:
        return json::array({1, 2, 3});
    }
}

} // namespace

std::string JsonMutator::Mutate(const std::string& seed, const std::string& other) {
    if (_random() % 4 == 0) return MutateBytes(seed, other);
    // With exceptions off, a text that is not JSON comes back as a discarded value instead of a
    // throw.
    json doc = json::parse(seed, nullptr, false);
    if (doc.is_discarded()) return MutateBytes(seed, other);
    const int rounds = 1 + static_cast<int>(Below(4));
    for (int round = 0; round < rounds; ++round) {
        // The pointers are collected afresh each round, because the change made in the last one
        // may have moved or destroyed the nodes they led to. A round whose case does not fit the
        // node's kind changes nothing.
        std::vector<json*> nodes;
        Collect(doc, nodes);
        json& node = *nodes[Below(nodes.size())];
        switch (Below(9)) {
        case 0:
        case 1:
            node = Extreme(_random);
            break;
        case 2:
            node = OtherKind(_random);
            break;
        case 3:
            // The result is a double even for an integer: 5 becomes -6.0 and 0 becomes -1.0.
            if (node.is_number()) node = node.get<double>() * -1.0 - 1.0;
            break;
        case 4: // drop a member or element
            if (node.is_object() && !node.empty()) {
                auto it = node.begin();
                std::advance(it, static_cast<long>(Below(node.size())));
                node.erase(it.key());
            } else if (node.is_array() && !node.empty()) {
                node.erase(node.begin() + static_cast<long>(Below(node.size())));
            }
            break;
        case 5: // an array grown large with copies of one element
            if (node.is_array() && !node.empty()) {
                // The element is copied first, since push_back can move the array's storage. The
                // array grows by 1 to 40 copies, or in one case of eight by 1 to 5000.
                const json copy = node[Below(node.size())];
                const std::size_t extra = 1 + Below(_random() % 8 == 0 ? 5000 : 40);
                for (std::size_t i = 0; i < extra; ++i)
                    node.push_back(copy);
            }
            break;
        case 6: // a member renamed, so that the game misses it or finds an unknown one
            if (node.is_object() && !node.empty()) {
                auto it = node.begin();
                std::advance(it, static_cast<long>(Below(node.size())));
                // Value and key are copied out before the erase, which destroys the member they
                // come from.
                json value = it.value();
                const std::string key = it.key();
                node.erase(key);
                node[Below(2) == 0 ? key + "x" : std::string("Unknown")] = std::move(value);
            }
            break;
        case 7: // a text that holds JSON, as the remote texts do, mutated inside
            if (node.is_string()) {
                const std::string inner = node.get<std::string>();
                // A text such as "NoType" does not parse and gets byte damage, while one such as
                // "{}" is mutated as a document of its own.
                node = json::parse(inner, nullptr, false).is_discarded() ? MutateBytes(inner, other)
                                                                         : Mutate(inner, inner);
            }
            break;
        default: // a value replaced by another of the document
            node = *nodes[Below(nodes.size())];
            break;
        }
    }
    // Byte damage inside a text can leave invalid UTF-8, on which a strict dump would throw; here
    // the bad bytes are replaced.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string JsonMutator::MutateBytes(std::string text, const std::string& other) {
    static constexpr std::string_view kFragments[] = {
        "{",  "}",   "[", "]", "\"", ",", ":", "-", "0", "1e999", "null", "\\u0000", "\xff", "9999999999999999999999",
        "\n", "true"};
    const int rounds = 1 + static_cast<int>(Below(6));
    for (int round = 0; round < rounds; ++round) {
        // The position may equal the length, which insert, erase, resize and substr all accept. It
        // is drawn again each round because the length changes.
        const std::size_t at = Below(text.size() + 1);
        switch (Below(6)) {
        case 0:
            // Flips one bit: bit 5 turns 'a' (0x61) into 'A' (0x41).
            if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
            break;
        case 1:
            text.insert(at, kFragments[Below(std::size(kFragments))]);
            break;
        case 2:
            text.erase(at, Below(16) + 1);
            break;
        case 3:
            text.resize(at);
            break; // cut short
        case 4: {  // a fragment repeated
            const std::size_t length = Below(32) + 1;
            // Near the end substr returns what is left, so at the very end nothing is added.
            text.insert(at, text.substr(at, length));
            break;
        }
        default: { // the head of this one, the tail of the other
            const std::size_t cut = Below(other.size() + 1);
            text = text.substr(0, at) + other.substr(cut);
            break;
        }
        }
    }
    return text;
}

} // namespace robust
