/*
 * Keeps templates and assets in one list that the lookups scan linearly, handing out pointers into
 * it.
 */
#include "game/framework/utils/resources.h"

std::vector<Resources::Entry>& Resources::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<const Resources::Entry*> Resources::LoadAll(std::string_view folder) {
    std::vector<const Entry*> out;
    for (const Entry& e : Entries()) {
        // These pointers go stale once a later registration makes the vector grow or Clear empties
        // it.
        if (e.folder == folder) out.push_back(&e);
    }
    return out;
}

const Resources::Entry* Resources::FindTemplate(std::string_view folder, std::type_index type) {
    for (const Entry& e : Entries()) {
        // The recipe test passes over data assets, which are registered without one.
        if (e.folder == folder && e.recipe && e.type == type) return &e;
    }
    return nullptr;
}

const Resources::Entry* Resources::FindTemplate(std::string_view name) {
    for (const Entry& e : Entries()) {
        if (e.recipe && e.name == name) return &e;
    }
    return nullptr;
}
