#pragma once
// The launcher's sides of the doors that the world look (LookGame), the home screens (HomeShell) and the
// storage check's dialogs (StorageScreens) ask it through. Each answers from the live launcher, or as the
// interface does while none stands; the shell's wiring (app/run_connection.cpp) installs them at start-up.

class HomeShell;
class LookGame;
class StorageScreens;

const LookGame& LauncherSideForLook();
const HomeShell& LauncherSideForHome();
const StorageScreens& LauncherSideForStorage();
