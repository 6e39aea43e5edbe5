#pragma once

#include "engine/scene/template.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// What an editor would keep in resource folders: templates and assets found by folder and type.
/// The content registers them at start; the game loads them by folder ("Poolable/").
class Resources {
public:
    /// A template kept in a folder, with the exact type of its root component.
    struct Entry {
        std::string folder;
        std::string name;
        std::type_index type;
        std::string typeName;
        std::shared_ptr<const engine::Recipe> recipe;
        std::shared_ptr<const void> asset; ///< For data assets; empty for templates.
    };

    template <class T>
    static void AddTemplate(std::string folder, const engine::Template<T>& tmpl, std::string typeName) {
        Entries().push_back(
            {std::move(folder), tmpl.Name(), typeid(T), std::move(typeName), tmpl.GetRecipe(), nullptr});
    }
    template <class T> static void AddAsset(std::string folder, std::string name, std::shared_ptr<const T> asset) {
        Entries().push_back({std::move(folder), std::move(name), typeid(T), "", nullptr, std::move(asset)});
    }
    /// Every entry in a folder, in the order added.
    static std::vector<const Entry*> LoadAll(std::string_view folder);
    /// The first template in a folder whose root component is exactly `type`.
    static const Entry* FindTemplate(std::string_view folder, std::type_index type);
    /// The template of that name in any folder.
    static const Entry* FindTemplate(std::string_view name);
    static void Clear() { Entries().clear(); }

private:
    static std::vector<Entry>& Entries();
};
