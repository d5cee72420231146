// Every class of the player, weapons, characters and campaign model must be known to the
// registry under its own name, and every kind of field must survive a trip through a scene file:
// scene content sets these fields by name, so a misspelt name or an unreflected type would only
// show up as a silently ignored value.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"

using nlohmann::json;

namespace {

// clang-format off
const char* const kComponents[] = {
    "FPSPlayer", "HealthText", "AmmoText", "HungerText", "ThirstText", "HelpText", "PainFade",
    "InputControl", "FPSRigidBodyWalker", "WaterZone", "Ladder", "EdgeClimbTrigger",
    "EdgeClimbTriggerActivate", "SmoothMouseLook", "CameraControl", "VerticalBob", "HorizontalBob",
    "VisibleBody", "Footsteps", "FoliageRustle", "FenceRustle", "InstantDeathCollider",
    "ElevatorCrushCollider", "DamageZone", "MovingElevator", "MovingPlatform", "WorldRecenter", "MiniMap",
    "MiniMapItem", "IconItem", "MMCompass", "MiniMapDragArea", "MaskHelper", "WorldSpace", "SnapShot",
    "bloodspl", "PostRenderer", "Glitch", "GlitchEffect", "NoiseEffect", "BWEffect",
    "ShaderEffect_BleedingColors", "ShaderEffect_CRT", "ShaderEffect_CorruptedVram", "ShaderEffect_Scanner",
    "ShaderEffect_Tint", "ShaderEffect_Unsync", "SimpleFlare", "FlareLookAt", "ShaftVolume",
    "HotelController", "nightvision", "ShaderToTexture", "opencommode", "opendoor", "Score",
    "Scoreheadshot", "GoldText", "Goldtext2", "TempAudioTimer", "strobelight", "Screamslow", "changespawn",
    "ReloadScene", "fps", "DestroyOnFadeCompletion", "DiyEffect__FullOnly", "MainMenu",
    "MovePlayerAndCamera", "DragRigidbody", "WeaponBehavior", "WeaponEffects", "PlayerWeapons",
    "Ironsights", "WeaponPickup", "AmmoPickup", "HealthPickup", "DrinkPickup", "FoodPickup",
    "Ammopickupmore", "ShellEjection", "FadeOutDecals", "ReconfigureTemplate", "WeaponSpawn", "WeaponPivot",
    "GunSway", "AI", "NPCRegistry", "NPCAttack", "NPCSpawner", "WaypointGroup", "MoveTrigger",
    "MonsterTrigger", "MonsterItemTrap", "CharacterDamage", "LocationDamage", "LeanColliderDamage",
    "ExplosiveObject", "BreakableObject", "RemoveBody", "DestroyAfterTime", "KelObjectPool",
    "GrenadeObject", "ArrowObject", "MineExplosion", "AppleFall", "Missions", "Final", "activatenext",
    "breaking",
};

// These must be found by name but must not be components. They get no scene object of their own in
// the field test.
const char* const kPlainClasses[] = {
    "MMItemInfo", "MeshContainer", "ParticleExamples", "SeparatorAttribute", "CustomToggleAttribute", "LayerMaskAttribute",
    "InspectorButtonAttribute", "MultiDimensionalPool",
};

// Checked through the fields that use them: an enum that no listed class has as a field or list
// element fails the test.
const char* const kEnums[] = {
    "FPSRigidBodyWalker::sprintType", "MiniMap::RenderType", "MiniMap::RenderMode", "MiniMap::MapType",
    "MiniMapItem::ItemEffect", "ShaderEffect_Unsync::Movement", "SimpleFlare::FlareType",
    "SimpleFlare::Axis", "Ironsights::zoomType",
};
// clang-format on

// Enum infos reachable from the registered fields of the model (directly or as list elements).
std::map<std::string, const EnumInfo*> ModelEnums() {
    std::map<std::string, const EnumInfo*> found;
    auto visit = [&](const TypeInfo* type) {
        if (!type) return;
        for (const FieldInfo* f : type->AllFields()) {
            const FieldCodec* c = f->codec;
            while (c->kind == FieldKind::List) c = c->element;
            // Keyed by the registered enum name; several fields of one enum write the same entry
            // again.
            if (c->kind == FieldKind::Enum && c->enumInfo) found[c->enumInfo()->name] = c->enumInfo();
        }
    };
    for (const char* name : kComponents) visit(TypeRegistry::Find(name));
    for (const char* name : kPlainClasses) visit(TypeRegistry::Find(name));
    return found;
}

// Looks each name up as a scene file would, then checks the kind of type found. A component also
// needs a create function, while enums are looked up in the set gathered from the fields.
TEST(DataModel, EveryClassIsRegisteredUnderItsName) {
    for (const char* name : kComponents) {
        const TypeInfo* type = TypeRegistry::Find(name);
        // Fatal, because the next lines dereference the type.
        ASSERT_NE(type, nullptr) << name << " is not registered";
        EXPECT_TRUE(type->registered) << name;
        EXPECT_TRUE(type->isComponent) << name << " should be a component";
        EXPECT_NE(type->create, nullptr) << name << " cannot be created from a scene file";
    }
    for (const char* name : kPlainClasses) {
        const TypeInfo* type = TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name << " is not registered";
        EXPECT_FALSE(type->isComponent) << name << " should be a plain class";
    }
    const auto enums = ModelEnums();
    for (const char* name : kEnums) {
        auto it = enums.find(name);
        ASSERT_NE(it, enums.end()) << "no registered field uses an enum registered as " << name;
        // An enum without member names would leave SampleValue nothing to write.
        EXPECT_FALSE(it->second->names.empty()) << name;
    }
}

// A value for a field of the given codec that differs from `current` where possible; null when
// the field kind cannot be set without assets (asset references, lists of them).
json SampleValue(const FieldCodec& codec, const json& current,
                 const std::map<const TypeInfo*, int>& objectIds) {
    switch (codec.kind) {
        case FieldKind::Bool:
            // Flips a boolean; a null current value, as passed for list elements and struct
            // members, gives true.
            return !(current.is_boolean() && current.get<bool>());
        case FieldKind::Int:
        case FieldKind::UInt:
        case FieldKind::Int64:
            // The second number is used just when the field already holds the first, so a default
            // of 7331 is written as 7332 and the change stays visible.
            return current == json(7331) ? 7332 : 7331;
        case FieldKind::Float:
            // Both samples are exact in binary, so storing them as float loses nothing.
            return current == json(12.5) ? 13.5 : 12.5;
        case FieldKind::Double:
            return current == json(0.625) ? 0.375 : 0.625;
        case FieldKind::String:
            return current == json("set by file") ? "set again" : "set by file";
        case FieldKind::Vector2:
            return json::array({1.5, -2.0});
        case FieldKind::Vector3:
            return json::array({1.0, 2.0, -3.5});
        case FieldKind::Vector4:
            return json::array({1.0, 2.0, 3.0, 4.0});
        case FieldKind::Quaternion:
            // Already of unit length (0.36 + 0.64 = 1), so normalizing it on load would not change
            // what is read back.
            return json::array({0.0, 0.6, 0.0, 0.8});
        case FieldKind::Color:
            return json::array({0.25, 0.5, 0.75, 0.125});
        case FieldKind::Rect:
            return json::array({1.0, 2.0, 30.0, 40.0});
        case FieldKind::LayerMask:
            return current == json(4242) ? 4243 : 4242;
        case FieldKind::Enum: {
            const EnumInfo* info = codec.enumInfo();
            // Takes the first member that differs from the current one. An enum whose sole member
            // is already set yields null, and the field is skipped.
            for (const std::string& member : info->names)
                if (current != json(member)) return member;
            return nullptr;
        }
        case FieldKind::Ref: {
            // A type without an object in the scene cannot be referenced, so its field is skipped.
            auto it = objectIds.find(codec.refType);
            if (it == objectIds.end()) return nullptr;
            // The id is that of the object, not of the component on it: a reference to an
            // InputControl, eighth in the list, is written as 15 while the component itself has id
            // 16.
            return json{{"ref", it->second}};
        }
        case FieldKind::List: {
            // The element has no current value to differ from. If it cannot be sampled, the whole
            // list is skipped instead of being written with null items.
            json item = SampleValue(*codec.element, nullptr, objectIds);
            if (item.is_null()) return nullptr;
            return json::array({item, item});
        }
        case FieldKind::Struct: {
            json out = json::object();
            for (const FieldInfo* f : codec.refType->AllFields()) {
                json v = SampleValue(*f->codec, nullptr, objectIds);
                // Members that cannot be sampled are left out, so the struct is written in part
                // and SameValue later compares just the members present.
                if (!v.is_null()) out[f->name] = v;
            }
            return out;
        }
        case FieldKind::AnimationCurve:
            return json::array({json::array({0, 0, 0, 0}), json::array({1, 2, 0, 0})});
    }
    // Kinds without a case above end here, and the caller treats null as "do not write this
    // field".
    return nullptr;
}

// Whether `read` (as the registry writes it) shows the value `written` (as a file gave it).
bool SameValue(const json& written, const json& read, const std::map<int, std::string>& namesById) {
    // Must come before the general object comparison: the file gives a reference as an id, but the
    // registry reads it back with the target's name, so the two share no key to compare.
    if (written.is_object() && written.contains("ref"))
        return read.is_object() && read.value("name", "") == namesById.at(written["ref"].get<int>());
    // Compared as doubles with a tolerance, since a value such as 0.6 changes slightly when stored
    // as float, and 1 may be read back as 1.0.
    if (written.is_number() && read.is_number())
        return std::fabs(written.get<double>() - read.get<double>()) < 1e-4;
    if (written.is_array() && read.is_array()) {
        if (written.size() != read.size()) return false;
        for (size_t i = 0; i < written.size(); ++i)
            if (!SameValue(written[i], read[i], namesById)) return false;
        return true;
    }
    if (written.is_object() && read.is_object()) {
        // Runs over the written keys only; additional keys in the value read back are allowed.
        for (auto& [key, value] : written.items())
            if (!read.contains(key) || !SameValue(value, read[key], namesById)) return false;
        return true;
    }
    return written == read;
}

// Builds one root object per component type, in the order of kComponents, with no fields set. The
// prefix keeps the object names of two such scenes apart.
json SceneOfBareComponents(const char* prefix) {
    json objects = json::array();
    int id = 1;
    for (const char* name : kComponents) {
        objects.push_back({{"id", id},
                           {"name", std::string(prefix) + name},
                           {"components", json::array({{{"type", name}, {"id", id + 1}}})}});
        // Each object uses two ids, its own and its component's: 1 and 2, then 3 and 4. Object i
        // therefore has id 2i + 1.
        id += 2;
    }
    return json{{"objects", objects}};
}

// Relies on the loader returning the roots in file order, so that an index into kComponents finds
// the matching object. A short or empty result gives null, which the callers assert on.
Component* ComponentOf(const std::vector<GameObject*>& roots, size_t index, const char* typeName) {
    if (index >= roots.size() || !roots[index]) return nullptr;
    return roots[index]->GetComponent(typeName);
}

// Loads a bare scene to learn the defaults, builds a second scene with values that differ from
// them where possible, loads it, and compares each written field with what the registry reads
// back.
TEST(DataModel, SceneFileSetsOneFieldOfEachKindPerClass) {
    Engine engine;
    // Set up before the first load, so the error count further down covers both scenes.
    LogCapture capture;

    // Defaults first, so that every written value is a change the read-back can see.
    const auto bare = SceneLoader::LoadSceneJson(SceneOfBareComponents("default "), "defaults");
    ASSERT_EQ(bare.size(), std::size(kComponents));

    // Each component type lives on its own object, so references of every model type resolve.
    json scene = SceneOfBareComponents("");
    // A plain GameObject reference points to object 1, the one that holds FPSPlayer. The loop adds
    // an entry for each component type.
    std::map<const TypeInfo*, int> objectIds{{&TypeRegistry::Of<GameObject>(), 1}};
    std::map<int, std::string> namesById;
    for (size_t i = 0; i < std::size(kComponents); ++i) {
        const json& object = scene["objects"][i];
        objectIds[TypeRegistry::Find(kComponents[i])] = object["id"].get<int>();
        // Names without the "default " prefix, so a reference that resolved to an object of the
        // first scene would not match.
        namesById[object["id"].get<int>()] = object["name"].get<std::string>();
    }

    // Remembers per class what was written, because the loaded scene is checked in a separate
    // pass.
    std::vector<std::map<std::string, json>> written(std::size(kComponents));
    std::set<FieldKind> kindsCovered;
    for (size_t i = 0; i < std::size(kComponents); ++i) {
        Component* defaults = ComponentOf(bare, i, kComponents[i]);
        ASSERT_NE(defaults, nullptr) << kComponents[i];
        std::set<FieldKind> kindsOfClass;
        json fields = json::object();
        for (const FieldInfo* f : defaults->type().AllFields()) {
            // One field per kind is enough for a class; further fields of a kind already written
            // are passed over.
            if (kindsOfClass.count(f->codec->kind)) continue;
            json value = SampleValue(*f->codec, ReadFieldAsJson(defaults, f->name), objectIds);
            // Skipped before the kind is marked as done, so a later field of the same kind still
            // gets its chance. With two references where the first has no target in the scene, the
            // second is the one written.
            if (value.is_null()) continue;
            kindsOfClass.insert(f->codec->kind);
            fields[f->name] = value;
            written[i][f->name] = value;
        }
        kindsCovered.insert(kindsOfClass.begin(), kindsOfClass.end());
        // Index 0 is the one component SceneOfBareComponents gave the object.
        scene["objects"][i]["components"][0]["fields"] = fields;
    }

    const auto roots = SceneLoader::LoadSceneJson(scene, "model");
    // A reported load error fails the test even if the values read back match.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u)
        << (capture.messages().empty() ? "" : capture.messages()[0].text);
    ASSERT_EQ(roots.size(), std::size(kComponents));
    for (size_t i = 0; i < std::size(kComponents); ++i) {
        Component* component = ComponentOf(roots, i, kComponents[i]);
        ASSERT_NE(component, nullptr) << kComponents[i];
        for (const auto& [field, value] : written[i]) {
            json read = ReadFieldAsJson(component, field);
            EXPECT_TRUE(SameValue(value, read, namesById))
                << kComponents[i] << "." << field << ": wrote " << value.dump() << ", read " << read.dump();
        }
    }
    // Keeps the test from passing by skipping: if no class offered a settable field of one of
    // these kinds, the loop above would have had nothing to compare for it.
    for (FieldKind kind :
         {FieldKind::Bool, FieldKind::Int, FieldKind::Float, FieldKind::Double, FieldKind::String,
          FieldKind::Vector2, FieldKind::Vector3, FieldKind::Quaternion, FieldKind::Color, FieldKind::Rect,
          FieldKind::LayerMask, FieldKind::Enum, FieldKind::Ref, FieldKind::List, FieldKind::Struct})
        EXPECT_TRUE(kindsCovered.count(kind))
            << "no model field of kind " << static_cast<int>(kind) << " was set";
}

}  // namespace
