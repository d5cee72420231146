#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TypeInfo.h"

class Object;

// Resolves {"ref": id} references while a file loads.
using RefResolver =
    std::function<Object*(const nlohmann::json& ref, const TypeInfo& target, std::string& error)>;

// Reads a value written in a content file into a reflected field.
// On a bad value the field keeps its default and `error` says why.
bool ReadFieldValue(const FieldCodec& codec, void* dst, const nlohmann::json& value, const RefResolver& refs,
                    std::string& error);
// Writes a reflected field as it would stand in a content file.
nlohmann::json WriteFieldValue(const FieldCodec& codec, const void* src);

// Sets `fields` (an object of name: value) on `target`; each failure is reported naming
// `where` (file and object) and the field, and the rest still load.
void ApplyFields(Object* target, const TypeInfo& type, const nlohmann::json& fields, const RefResolver& refs,
                 const std::string& where);
// Reads one field by name as content-file JSON (null when there is no such field).
nlohmann::json ReadFieldAsJson(Object* target, std::string_view fieldName);
bool WriteFieldFromJson(Object* target, std::string_view fieldName, const nlohmann::json& value);
