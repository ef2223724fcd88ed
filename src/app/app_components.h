#pragma once
// Registers the component types of the application shell with the template registry, so that the boot
// scene and the screens' templates can name them, and connects the platform bridges and the online
// services to the game above them (ConnectBridgesAndServices). Call once before the boot scene is built;
// later calls register nothing more.

void RegisterAppComponents();

// Everything the game registers before its boot scene: the engine's render components and per-frame systems
// (render events, texture fills, the sound clock), its UI components and the shell's (RegisterAppComponents).
// The program and the benchmarks call this one routine, so that what a benchmark builds finds the components
// the game's templates name. Later calls register nothing more.
void RegisterGameComponents();
