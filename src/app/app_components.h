#pragma once
// Registers the component types of the application shell with the template registry, so that the boot
// scene and the screens' templates can name them. Call once before the boot scene is built; later calls do
// nothing.

void RegisterAppComponents();
