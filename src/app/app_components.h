#pragma once
// Registers the component types of the application shell with the template registry, so that the boot
// scene and the screens' templates can name them, and connects the platform bridges and the online
// services to the game above them (ConnectBridgesAndServices). Call once before the boot scene is built;
// later calls register nothing more.

void RegisterAppComponents();
