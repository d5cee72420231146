/*
 * Reads and writes values through namespace-scope slots while tables come and go, checking
 * defaults, nesting, destruction order and the fallback table. The slots outlive the tests, but
 * their values belong to whichever table is current.
 */
#include "engine/services/RunState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Global because the notes are written while a table is being destroyed and read afterwards.
std::vector<std::string> g_events;

struct Counter {
    int value = 0;
};

// Notes when its value goes, to check the order of destruction.
template <int N>
struct Noted {
    ~Noted() { g_events.push_back("gone " + std::to_string(N)); }
};

const RunSlot<Counter> counter;
const RunSlot<Noted<1>> first;
const RunSlot<Noted<2>> second;

class RunStateTest : public ::testing::Test {
  protected:
    // Notes left by an earlier test would break the exact comparison of events.
    void SetUp() override { g_events.clear(); }
};

TEST_F(RunStateTest, ATableStartsWithDefaultValuesAndKeepsWhatARunWrites) {
    RunState run;
    EXPECT_EQ(counter->value, 0);
    counter->value = 7;
    EXPECT_EQ(counter->value, 7);
    EXPECT_EQ(&RunState::current(), &run);
}

TEST_F(RunStateTest, NestedTablesAreSeparateAndTheOuterOneComesBack) {
    RunState outer;
    counter->value = 3;
    {
        RunState inner;
        EXPECT_EQ(&RunState::current(), &inner);
        EXPECT_EQ(counter->value, 0);
        counter->value = 11;
    }
    EXPECT_EQ(&RunState::current(), &outer);
    EXPECT_EQ(counter->value, 3);
}

TEST_F(RunStateTest, ValuesGoNewestFirstWithTheirTable) {
    {
        // Dereferencing a slot is enough to make its value. `second` is made before `first`, so
        // `first` is the newest and goes first, whatever the slots' declaration order.
        RunState run;
        *second;
        *first;
        EXPECT_TRUE(g_events.empty()) << "values live as long as their table";
    }
    EXPECT_EQ(g_events, (std::vector<std::string>{"gone 1", "gone 2"}));
}

TEST_F(RunStateTest, WithoutARunTheProcessTableServes) {
    RunState* processTable = nullptr;
    {
        RunState run;
        counter->value = 5;
    }
    // The run above has ended, so this is the process table.
    processTable = &RunState::current();
    counter->value = 9;
    {
        // A new run starts from defaults and does not see the 9 in the process table.
        RunState run;
        EXPECT_EQ(counter->value, 0);
    }
    EXPECT_EQ(&RunState::current(), processTable);
    EXPECT_EQ(counter->value, 9);
    counter->value = 0;  // the process table outlives this test
}

}  // namespace
