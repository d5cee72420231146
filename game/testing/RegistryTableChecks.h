#pragma once

// Checks shared by the registry tests of each game folder: a table of class names with
// their bases and own fields, and a table of enums with their members.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

struct ClassRow {
    const char* name;
    const char* base;  // "" for plain classes
    bool component;
    std::vector<const char*> fields;  // own fields, declaration order
};

struct EnumRow {
    const EnumInfo* (*info)();
    const char* name;
    std::vector<std::string> members;
};

template <class Rows>
void ExpectEveryClassKnownWithItsBaseAndFields(const Rows& rows) {
    for (const ClassRow& row : rows) {
        SCOPED_TRACE(row.name);
        const TypeInfo* info = TypeRegistry::Find(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->registered);
        EXPECT_EQ(info->name, row.name);
        EXPECT_EQ(info->isComponent, row.component);
        if (std::string(row.base) == "Behaviour") {
            EXPECT_EQ(info->base, &TypeRegistry::Of<Behaviour>());
        } else if (*row.base) {
            ASSERT_NE(info->base, nullptr);
            EXPECT_EQ(info->base->name, row.base);
        }
        ASSERT_EQ(info->fields.size(), row.fields.size());
        for (size_t i = 0; i < row.fields.size(); ++i) EXPECT_EQ(info->fields[i].name, row.fields[i]);
    }
}

template <class Rows>
void ExpectComponentsCreatableByName(const Rows& rows) {
    for (const ClassRow& row : rows) {
        if (!row.component) continue;
        SCOPED_TRACE(row.name);
        const TypeInfo* info = TypeRegistry::Find(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->create, nullptr);
    }
}

template <class Rows>
void ExpectEnumMembersInOrder(const Rows& rows) {
    for (const EnumRow& row : rows) {
        SCOPED_TRACE(row.name);
        const EnumInfo* info = row.info();
        EXPECT_EQ(info->name, row.name);
        EXPECT_EQ(info->names, row.members);
    }
}
