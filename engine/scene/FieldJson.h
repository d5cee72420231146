#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TypeInfo.h"

class ContentReader;
class Object;

// Resolves {"ref": id} references while a file loads.
using RefResolver =
    std::function<Object*(const nlohmann::json& ref, const TypeInfo& target, std::string& error)>;

// Reads a value written in a content file into a reflected field. Every type is checked before
// it is read. On a bad value it returns false and `error` says why; scalars are left untouched,
// lists and structs may be half written (ApplyFields puts them back).
bool ReadFieldValue(const FieldCodec& codec, void* dst, const nlohmann::json& value, const RefResolver& refs,
                    std::string& error);
// Writes a reflected field as it would stand in a content file.
nlohmann::json WriteFieldValue(const FieldCodec& codec, const void* src);

// Sets `fields` (an object of name: value) on `target`. Each bad value is one error through
// `reader` naming `object` and the field; that field keeps its default and the rest still load.
void ApplyFields(Object* target, const TypeInfo& type, const nlohmann::json& fields, const RefResolver& refs,
                 ContentReader& reader, std::string_view object);
// Reads one field by name as content-file JSON (null when there is no such field).
nlohmann::json ReadFieldAsJson(Object* target, std::string_view fieldName);
// Sets one field by name from content-file JSON; false (field unchanged) when it does not read.
bool WriteFieldFromJson(Object* target, std::string_view fieldName, const nlohmann::json& value);
