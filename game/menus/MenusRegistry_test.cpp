/*
 * Compares the type registry with a table written out by hand: each row gives a class name, its
 * base and its own fields, and the tests look the class up by that name and check what is
 * registered. Scenes name components and fields by text, so a renamed, forgotten or reordered
 * registration would otherwise show only when a scene is loaded. The table is the shared reference
 * for both tests, one checking the description of each class and the other its means of creation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/menus/AdversitingHandler.h"
#include "game/menus/AdvertisingInitializer.h"
#include "game/menus/BasicDefines.h"
#include "game/menus/BrianPosition.h"
#include "game/menus/DinosaurCount.h"
#include "game/menus/Fade.h"
#include "game/menus/LevelLoadFade.h"
#include "game/menus/Levels.h"
#include "game/menus/Loading.h"
#include "game/menus/Maps.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuWeapons.h"
#include "game/menus/MenuWeapons2.h"
#include "game/menus/Menugraphicspause.h"
#include "game/menus/MultiDimensionalInt.h"
#include "game/menus/Music.h"
#include "game/menus/ParticleMenu.h"
#include "game/menus/ProgressBarScript.h"
#include "game/menus/SelectMus.h"
#include "game/menus/SliderMenu.h"
#include "game/menus/WarmupText.h"
#include "game/menus/WaveManager.h"
#include "game/menus/WaveText.h"
#include "game/menus/appquit.h"
#include "game/menus/cameramovements.h"
#include "game/menus/kidinfo.h"
#include "game/menus/kidposition.h"
#include "game/menus/kidscape.h"
#include "game/menus/pageposition.h"
#include "game/menus/textures.h"
#include "game/menus/wave.h"

namespace {

// What the registry is expected to say about one class. The strings are literals, so the pointers
// stay valid for the whole run.
struct ClassRow {
    const char* name;
    const char* base;  // "" for plain classes
    // Also decides whether the second test asks for a way to create the class by name.
    bool component;
    // Static members do not belong here: the row for AdversitingHandler leaves out its Singleton,
    // and the one for ads::BasicDefines is empty although that class has constants. Inherited
    // fields are left out too.
    std::vector<const char*> fields;  // own fields, declaration order
};

// Adding, removing, renaming or moving a registered field means changing its row here in the same
// way, because names are compared position by position. Follow the class declaration and not a
// pattern: in Menugraphicspause the boxes and shortfall labels list sport before suv, while the
// resistance, price and button labels list suv before sport. Spelling is copied as declared too,
// as in "hummerreprice", since scene data has to use the same text. A class without fields of its
// own still gets a row, with an empty list.
const ClassRow kClasses[] = {
    {"Menugraphicspause",
     "Behaviour",
     true,
     {"noback",
      "main",
      "playerObj",
      "fps",
      "money",
      "moneytextobj",
      "moneytext",
      "dinocount",
      "dino",
      "shotguntext",
      "mp5text",
      "m4text",
      "ak47text",
      "snipertext",
      "grenadetext",
      "firstaidtext",
      "carshop",
      "hummer",
      "buggy",
      "sedan",
      "classic",
      "sport",
      "suv",
      "hummerneed",
      "buggyneed",
      "sedanneed",
      "classicneed",
      "sportneed",
      "suvneed",
      "cash",
      "error",
      "buyobj1000shotgun",
      "buyobj2000mp5",
      "buyobj3000ak47",
      "buyobj5000sniper",
      "buyobj4000m4",
      "buyobj1000grenade",
      "buyobj2000first",
      "moneyobj1000video",
      "hummerresistance",
      "buggyresistance",
      "sedanresistance",
      "classicresistance",
      "suvresistance",
      "sportresistance",
      "hummerreprice",
      "buggyprice",
      "sedanprice",
      "classicprice",
      "suvprice",
      "sportprice",
      "hummerbuybutton",
      "buggybuybutton",
      "sedanbuybutton",
      "classicbuybutton",
      "suvbuybutton",
      "sportbuybutton",
      "watchvideotext",
      "exittext"}},
    {"Menu",
     "Behaviour",
     true,
     {"Map", "Level", "LevelUnlocked", "Weapon", "Weapon2", "Gold", "EasyZombie", "EasyRobot", "EasyGranny",
      "Grannyinit", "housefirstanim", "rateobj", "musicobj"}},
    {"Levels",
     "Behaviour",
     true,
     {"Button00", "Button01", "Button02", "Button03", "Button04", "Button05", "Button06", "Button07",
      "Button08", "Button09"}},
    {"Maps",
     "Behaviour",
     true,
     {"UnlockNonstopmode", "Easycheck", "Easycheck2", "Easyrobotcheck", "Easyrobotcheck2", "Easygrannycheck",
      "Easygrannycheck2", "Easyaliencheck", "Easyaliencheck2"}},
    {"SliderMenu",
     "Behaviour",
     true,
     {"YourCanvas",
      "SlidesInView",
      "ShowButtons",
      "ButtonSprite",
      "SlidesNamePrefix",
      "PreviousSlideColor",
      "ActiveSlideColor",
      "NextSlideColor",
      "Enable_Show_ScrollBar",
      "HorizontalScrollBar",
      "k",
      "ButtonClicked",
      "Background",
      "ScrollContent",
      "LevelThumbnails",
      "Element_Width",
      "Element_Height",
      "Element_Margin",
      "Element_Scale",
      "Transition_In",
      "Transition_Out",
      "DesktopPlatform",
      "n",
      "ScrollSteps"}},
    {"Loading", "Behaviour", true, {"musicobj"}},
    {"LevelLoadFade", "Behaviour", true, {"imagetexture", "tempColor"}},
    {"DinosaurCount",
     "Behaviour",
     true,
     {"Unarmed", "Flashlight", "Knife", "M1911", "Shotgun", "MP5", "AK47", "MP4", "Sniper", "Katana", "Bow",
      "Shield", "FragGrenade", "FragGrenade2", "FragGrenade3", "Baseball", "Minigun", "Rpg"}},
    {"MenuWeapons",
     "Behaviour",
     true,
     {"cash",
      "GoldText",
      "M1911AmmoText",
      "M1911DamageText",
      "ShotgunAmmoText",
      "ShotgunDamageText",
      "MP5AmmoText",
      "MP5DamageText",
      "AK47AmmoText",
      "AK47DamageText",
      "M4AmmoText",
      "M4DamageText",
      "SniperAmmoText",
      "SniperDamageText",
      "Shotgunlock",
      "MP5lock",
      "AK47lock",
      "M4lock",
      "Sniperlock",
      "SoldierOn",
      "SoldierOff"}},
    {"MenuWeapons2",
     "Behaviour",
     true,
     {"cash", "GoldText", "KnifeDamageText", "BowAmmoText", "BowDamageText", "KatanaDamageText",
      "GrenadeAmmoText", "GrenadeDamageText", "ShieldDamageText", "Bowlock", "Katanalock", "Grenadelock",
      "Shieldlock", "SoldierOn", "SoldierOff"}},
    {"MultiDimensionalInt", "", false, {"NpcCounts", "NpcLoads", "NpcDelay", "NpcTypes"}},
    {"WaveManager",
     "Behaviour",
     true,
     {"FPSPlayerComponent",
      "NpcSpawners",
      "waves",
      "warmupTime",
      "startTime",
      "countDown",
      "NpcsToSpawn",
      "killzombies",
      "CountNpc",
      "killedNpcs",
      "waveNumber",
      "waveStartFx",
      "waveEndFx",
      "asource",
      "fxPlayed",
      "fxPlayed2",
      "waveGuiObj",
      "WaveText",
      "WaveText2",
      "warmupGuiObj",
      "warmupGuiObjInstance",
      "WarmupText",
      "WarmupText2",
      "tempColor",
      "tempColor2",
      "WarmupGUIText1",
      "WarmupGUIText2",
      "win",
      "robot",
      "alien"}},
    {"WaveText",
     "Behaviour",
     true,
     {"waveGui",
      "waveGui2",
      "waveGui3",
      "waveGui4",
      "waveGui5",
      "oldWave",
      "oldWave2",
      "oldWave3",
      "oldWave4",
      "oldWave5",
      "textColor",
      "horizontalOffset",
      "verticalOffset",
      "horizontalOffsetAmt",
      "verticalOffsetAmt",
      "fontScale",
      "guiTextComponent",
      "oldWidth",
      "robot",
      "alien"}},
    {"WarmupText",
     "Behaviour",
     true,
     {"warmupGui", "oldWarmup", "textColor", "horizontalOffset", "verticalOffset", "horizontalOffsetAmt",
      "verticalOffsetAmt", "fontScale", "waveBegins", "waveComplete", "guiTextComponent", "oldWidth",
      "robot"}},
    {"wave", "Behaviour", true, {"robot", "alien"}},
    {"ProgressBarScript", "Behaviour", true, {"slider", "maxWidth", "slender", "lose"}},
    {"kidposition", "Behaviour", true, {"kid", "kid2", "kid3", "kid4"}},
    {"kidinfo", "Behaviour", true, {"info", "signal"}},
    {"kidscape", "Behaviour", true, {}},
    {"BrianPosition", "Behaviour", true, {"Brian", "index"}},
    {"Music", "Behaviour", true, {}},
    {"SelectMus", "Behaviour", true, {"Tracks", "noaudio"}},
    {"AdversitingHandler",
     "",
     false,
     {"PerVideoMoneyIncrease", "weCanSeeVideosNow", "leftVideosToSee", "actualPlayerMoney"}},
    {"ads::BasicDefines", "", false, {}},
    {"appquit", "Behaviour", true, {"forceExit"}},
    {"AdvertisingInitializer", "Behaviour", true, {}},
    {"cameramovements",
     "Behaviour",
     true,
     {"Camera1", "Camera2", "CameraTV", "materialtv", "Player", "FpsCamera", "Weapons",
      "touchControlsPanel"}},
    {"textures",
     "Behaviour",
     true,
     {"cars", "texture1", "texture2", "texture3", "texture4", "texture5", "texture6", "texture7", "texture8",
      "texture9", "texture10", "texture11", "texture12", "texture13"}},
    {"pageposition", "Behaviour", true, {}},
    {"ParticleMenu",
     "Behaviour",
     true,
     {"particleSystems", "gunSceneObject", "currentIndex", "currentGO", "spawnLocation", "title",
      "description", "navigationDetails"}},
    {"Fade", "Behaviour", true, {"materials", "waitTime", "fadeTime", "replaceShaders"}},
};

struct EnumRow {
    const EnumInfo* (*info)();
    const char* name;
    std::vector<std::string> members;
};

const EnumRow kEnums[] = {};

}  // namespace

// Goes from the table to the registry only, so a class that is registered but has no row here is
// not noticed.
TEST(MenusRegistry, EveryClassIsKnownByNameWithItsBaseAndFields) {
    for (const ClassRow& row : kClasses) {
        // Adds the class name to failure messages inside the loop, which would otherwise not tell
        // which row went wrong.
        SCOPED_TRACE(row.name);
        const TypeInfo* info = TypeRegistry::Find(row.name);
        // A missing class ends the whole test here, because the lines below read through the
        // pointer; the rows after it are then not checked in that run. The EXPECT checks let the
        // loop go on.
        ASSERT_NE(info, nullptr);
        // Checked apart from the lookup, so finding an entry under the name is not taken as proof
        // that the class was registered.
        EXPECT_TRUE(info->registered);
        EXPECT_EQ(info->name, row.name);
        EXPECT_EQ(info->isComponent, row.component);
        // The text is wrapped in std::string because comparing two char pointers would compare
        // addresses. The base itself is then compared by address, which proves it is the one
        // shared entry for Behaviour and not just another type of that name. A row with an empty
        // base passes through without a check of the base.
        if (std::string(row.base) == "Behaviour") {
            EXPECT_EQ(info->base, &TypeRegistry::Of<Behaviour>());
        } else if (*row.base) {
            ASSERT_NE(info->base, nullptr);
            EXPECT_EQ(info->base->name, row.base);
        }
        // Has to stop the test on a mismatch: the loop below indexes the registered fields by the
        // row's length and would read past their end if fewer were registered.
        ASSERT_EQ(info->fields.size(), row.fields.size());
        // Comparing by index checks the order as well as the names, so two swapped fields fail at
        // both positions.
        for (size_t i = 0; i < row.fields.size(); ++i) EXPECT_EQ(info->fields[i].name, row.fields[i]);
    }
}

// Checks only that a creation function is present and does not call it, so no engine or scene is
// needed.
TEST(MenusRegistry, ComponentsCanBeCreatedByName) {
    for (const ClassRow& row : kClasses) {
        // Plain classes such as MultiDimensionalInt are passed over, since they are not attached
        // to objects by name and nothing is claimed here about creating them.
        if (!row.component) continue;
        SCOPED_TRACE(row.name);
        const TypeInfo* info = TypeRegistry::Find(row.name);
        // Looked up and checked again because each test runs on its own and cannot rely on the one
        // above having passed.
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->create, nullptr);
    }
}
