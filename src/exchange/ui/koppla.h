#pragma once
// Registers the export window's commands (src/app/main.cpp calls it).
namespace exchange {
void koppla();
}
