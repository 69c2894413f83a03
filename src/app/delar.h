#pragma once
// Registers the commands of every part above the main window, in the order the
// program does it before the main window starts (so its menus find them
// enabled).
void koppla_delarna();
