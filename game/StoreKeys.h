#pragma once

#include <string_view>

// Every name the game keeps in the persistent key-value store, in one place so that writers and readers
// agree. All hold whole numbers except kMinimapCameraHeight, a float. A missing key reads 0.
namespace StoreKeys {

// Campaign progress.
inline constexpr std::string_view kMission = "Mission";          // type of the current mission, 1 to 5
inline constexpr std::string_view kRealMission = "realmission";  // running mission number, 1 and up
inline constexpr std::string_view kMoney = "money";
inline constexpr std::string_view kPosForMission1 = "posformission1";  // start point last used, per type
inline constexpr std::string_view kPosForMission2 = "posformission2";
inline constexpr std::string_view kPosForMission3 = "posformission3";
inline constexpr std::string_view kPosForMission4 = "posformission4";
inline constexpr std::string_view kExtraNpc = "extranpc";  // size of the combined outbreaks
inline constexpr std::string_view kInfested = "infested";  // infestation counter
inline constexpr std::string_view kIntroSeen = "introsee";
inline constexpr std::string_view kOutbreak = "outbreak";

// Campaign inventory; the ammunition keys are shared with the level modes.
inline constexpr std::string_view kShotgunAmmo = "ShotgunAmmo";
inline constexpr std::string_view kMP5Ammo = "MP5Ammo";
inline constexpr std::string_view kAK47Ammo = "AK47Ammo";
inline constexpr std::string_view kM4Ammo = "M4Ammo";
inline constexpr std::string_view kSniperAmmo = "SniperAmmo";
inline constexpr std::string_view kGrenadeAmmo = "GrenadeAmmo";
inline constexpr std::string_view kFirstAid = "firstaid";
inline constexpr std::string_view kHummerCar = "hummercar";
inline constexpr std::string_view kBuggyCar = "buggycar";
inline constexpr std::string_view kSedanCar = "sedancar";
inline constexpr std::string_view kClassicCar = "classiccar";
inline constexpr std::string_view kSportCar = "sportcar";
inline constexpr std::string_view kSuvCar = "suvcar";

// Player options.
inline constexpr std::string_view kBlood = "Blood";
inline constexpr std::string_view kBulletOff = "bulletoff";  // bullet time switched off
inline constexpr std::string_view kTouch = "touch";          // the rate button was pressed
inline constexpr std::string_view kTouchSessions = "touchses";
inline constexpr std::string_view kMusicTrack = "MusicTrack";
inline constexpr std::string_view kMinimapCameraHeight = "MinimapCameraHeight";  // float
inline constexpr std::string_view kGameType = "Game Type";                       // the debug menu's group

// Level-mode progress and selection.
inline constexpr std::string_view kFirstRun = "FirstRun";
inline constexpr std::string_view kLevelUnlock = "LevelUnlock";  // highest unlocked level, 1 to 61
inline constexpr std::string_view kMap = "Map";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kExitMenu = "ExitMenu";
inline constexpr std::string_view kEndLevel = "EndLevel";
inline constexpr std::string_view kFreeMode = "FREEMODE";
inline constexpr std::string_view kNonStopMode = "NonStopMode";
inline constexpr std::string_view kSurvivalMode = "SurvivalMode";
inline constexpr std::string_view kAssault = "Assault";
inline constexpr std::string_view kGold = "Gold";  // the level modes' score currency
inline constexpr std::string_view kGoldLevel = "GoldLevel";

// Enemy kinds chosen for the level modes, and the same kinds forced on by the survival mode.
inline constexpr std::string_view kEasy = "Easy";
inline constexpr std::string_view kRobot = "Robot";
inline constexpr std::string_view kGranny = "Granny";
inline constexpr std::string_view kAlien = "Alien";
inline constexpr std::string_view kEasy1 = "Easy1";
inline constexpr std::string_view kRobot1 = "Robot1";
inline constexpr std::string_view kGranny1 = "Granny1";
inline constexpr std::string_view kAlien1 = "Alien1";
inline constexpr std::string_view kGrannyNumber = "Grannynumber";  // grannies alive
inline constexpr std::string_view kGrannyInitWave = "Grannyinitwave";

// Level-mode loadout and weapon menus.
inline constexpr std::string_view kWeapon = "Weapon";    // selected firearm, 2 to 7; 0 all
inline constexpr std::string_view kWeapon2 = "Weapon2";  // selected second weapon; 0 all
inline constexpr std::string_view kShotgun = "Shotgun";
inline constexpr std::string_view kMP5 = "MP5";
inline constexpr std::string_view kAK47 = "AK47";
inline constexpr std::string_view kM4 = "M4";
inline constexpr std::string_view kSniper = "Sniper";
inline constexpr std::string_view kBow = "Bow";
inline constexpr std::string_view kKatana = "Katana";
inline constexpr std::string_view kGrenade = "Grenade";
inline constexpr std::string_view kShield = "Shield";
inline constexpr std::string_view kSoldier = "Soldier";
inline constexpr std::string_view kM1911Ammo = "M1911Ammo";
inline constexpr std::string_view kBowAmmo = "BowAmmo";
inline constexpr std::string_view kM1911Damage = "M1911Damage";
inline constexpr std::string_view kShotgunDamage = "ShotgunDamage";
inline constexpr std::string_view kMP5Damage = "MP5Damage";
inline constexpr std::string_view kAK47Damage = "AK47Damage";
inline constexpr std::string_view kM4Damage = "M4Damage";
inline constexpr std::string_view kSniperDamage = "SniperDamage";
inline constexpr std::string_view kKnifeDamage = "KnifeDamage";
inline constexpr std::string_view kBowDamage = "BowDamage";
inline constexpr std::string_view kKatanaDamage = "KatanaDamage";
inline constexpr std::string_view kGrenadeDamage = "GrenadeDamage";
inline constexpr std::string_view kShieldDamage = "ShieldDamage";

// Level-mode ammunition bought in the weapon menus, kept apart from the campaign's stored rounds of the
// same weapons: the campaign and the pause menu overwrite those with the rounds carried, which would
// wipe bought rounds or add the carried ones again at every level start.
inline constexpr std::string_view kShotgunAmmoBonus = "ShotgunAmmoBonus";
inline constexpr std::string_view kMP5AmmoBonus = "MP5AmmoBonus";
inline constexpr std::string_view kAK47AmmoBonus = "AK47AmmoBonus";
inline constexpr std::string_view kM4AmmoBonus = "M4AmmoBonus";
inline constexpr std::string_view kSniperAmmoBonus = "SniperAmmoBonus";
inline constexpr std::string_view kGrenadeAmmoBonus = "GrenadeAmmoBonus";

// Level content markers: written, never read.
inline constexpr std::string_view kKid = "Kid";
inline constexpr std::string_view kPage = "Page";
inline constexpr std::string_view kSlender = "Slender";

}  // namespace StoreKeys
