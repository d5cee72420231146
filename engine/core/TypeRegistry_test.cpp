/*
 * Checks registration from the macros through to lookup, field access and method calls. The sample
 * types below are registered at start-up by the same macros the engine uses, and the tests then
 * find them by name. Only the name clash test registers types while it runs, which keeps its
 * deliberate error out of start-up.
 */
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/LogCapture.h"

namespace {

struct Settings {
    int count = 0;
    float keyword_ = 0.0f;
    std::string label;
    Vector3 offset;
    bool flag = false;
};

class Dial : public Behaviour {
  public:
    float level = 0.0f;
    std::vector<int> marks;
    // Left out of FIELDS, as is said, so the field lists expected below contain only level and
    // marks for this class.
    int turns = 0;
    std::string said;
    void Turn() { ++turns; }
    void Say(std::string text) { said = std::move(text); }
};

class FineDial : public Dial {
  public:
    float step = 0.5f;
};

// Keeps a member out of the public interface and registers it from inside the class.
class Sealed : public Behaviour {
  public:
    static void Reflect(TypeBuilder<Sealed>& type);
    int shown() const { return hidden; }

  protected:
    int hidden = 3;
};

struct ClashA {
    int a = 0;
};
struct ClashB {
    int b = 0;
};

}  // namespace

REGISTER_STRUCT(Settings) {
    // Confirms that Self names the registered type inside a registration body.
    static_assert(std::is_same_v<Self, Settings>);
    // Written in another order than the members are declared, so the test can tell registration
    // order from memory layout.
    FIELDS(label, count);
    // The registered name differs from the member, which FIELDS cannot express because it uses one
    // word for both.
    type.Field("keyword", &Self::keyword_);
    FIELDS(offset, flag);
}

REGISTER_COMPONENT(Dial, Behaviour) {
    FIELDS(level, marks);
    METHODS(Turn, Say);
}

REGISTER_COMPONENT(FineDial, Dial) {
    FIELDS(step);
}

void Sealed::Reflect(TypeBuilder<Sealed>& type) {
    // Names a protected member, which compiles here because the function belongs to the class; the
    // registration body outside could not do it.
    FIELDS(hidden);
}

REGISTER_COMPONENT(Sealed, Behaviour) {
    Sealed::Reflect(type);
}

namespace {

std::vector<std::string> NamesOf(const std::vector<const FieldInfo*>& fields) {
    std::vector<std::string> names;
    for (const FieldInfo* f : fields) names.push_back(f->name);
    return names;
}

TEST(TypeRegistry, FieldsKeepTheOrderWrittenAndPointAtTheirMembers) {
    const TypeInfo* info = TypeRegistry::Find("Settings");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(NamesOf(info->AllFields()),
              (std::vector<std::string>{"label", "count", "keyword", "offset", "flag"}));
    Settings s;
    // Both arrays follow the registered order, so index i stands for the same field in each of
    // them and in the record.
    const void* addressOf[] = {&s.label, &s.count, &s.keyword_, &s.offset, &s.flag};
    const FieldKind kindOf[] = {FieldKind::String, FieldKind::Int, FieldKind::Float, FieldKind::Vector3,
                                FieldKind::Bool};
    // Stops the test before the loop could index past the arrays.
    ASSERT_EQ(info->fields.size(), std::size(addressOf));
    for (size_t i = 0; i < info->fields.size(); ++i) {
        SCOPED_TRACE(info->fields[i].name);
        EXPECT_EQ(info->fields[i].At(&s), addressOf[i]);
        EXPECT_EQ(info->fields[i].codec->kind, kindOf[i]);
    }
}

TEST(TypeRegistry, DerivedClassesListTheirBaseFieldsFirst) {
    const TypeInfo* fine = TypeRegistry::Find("FineDial");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->base, TypeRegistry::Find("Dial"));
    EXPECT_EQ(NamesOf(fine->AllFields()), (std::vector<std::string>{"level", "marks", "step"}));
    ASSERT_NE(fine->FindField("level"), nullptr);
    FineDial dial;
    // The offset was measured in Dial but is applied to a FineDial, which works because the base
    // part starts at the same address.
    EXPECT_EQ(fine->FindField("level")->At(&dial), &dial.level);
    EXPECT_EQ(fine->FindField("step")->At(&dial), &dial.step);
}

TEST(TypeRegistry, MethodsAnswerToTheirOwnNames) {
    // Adding components and sending messages needs a running world, which the engine provides
    // while it is in scope.
    Engine engine;
    GameObject* go = GameObject::Create("Dial");
    auto* dial = go->AddComponent<FineDial>();
    // Turn is registered on Dial only, so reaching it on a FineDial shows that base methods are
    // found too.
    go->SendMessage("Turn");
    go->SendMessage("Say", std::string("click"));
    EXPECT_EQ(dial->turns, 1);
    EXPECT_EQ(dial->said, "click");
    const TypeInfo* info = TypeRegistry::Find("Dial");
    ASSERT_EQ(info->methods.size(), 2u);
    EXPECT_EQ(info->methods[0].name, "Turn");
    EXPECT_EQ(info->methods[1].param, ParamKind::String);
}

TEST(TypeRegistry, AClassRegistersItsProtectedMembersFromItsOwnReflect) {
    const TypeInfo* info = TypeRegistry::Find("Sealed");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->FindField("hidden"), nullptr);
    Sealed sealed;
    *static_cast<int*>(info->FindField("hidden")->At(&sealed)) = 9;
    // The write went through the registered offset; the public getter proves that it hit the real
    // member, whose value was 3.
    EXPECT_EQ(sealed.shown(), 9);
}

TEST(TypeRegistry, TwoClassesUnderOneNameAreReported) {
    LogCapture capture;
    TypeRegistry::RegisterStruct<ClashA>("RegistryTestClash", [](TypeBuilder<ClashA>&) {});
    // The clash list is shared by the whole process and may hold earlier entries, so only its last
    // one is examined.
    EXPECT_TRUE(TypeRegistry::NameClashes().empty() ||
                TypeRegistry::NameClashes().back() != "RegistryTestClash");
    // A different type under the same name triggers the report. The bodies are empty because only
    // the names matter here.
    TypeRegistry::RegisterStruct<ClashB>("RegistryTestClash", [](TypeBuilder<ClashB>&) {});
    ASSERT_FALSE(TypeRegistry::NameClashes().empty());
    EXPECT_EQ(TypeRegistry::NameClashes().back(), "RegistryTestClash");
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "RegistryTestClash"));
}

}  // namespace
