#pragma once

#include <string>
#include <string_view>

// The stored texts of the saved games. They fill the slots from 0 without gaps, and every change is flushed.
namespace KifuSlots {

inline constexpr int Capacity = 10;

// Empty for a free slot.
std::string Load(int slot);
int Count();

// False when every slot is taken.
bool Add(const std::string& record);
void Rename(int slot, std::string_view name);
// The records after it move up.
void Delete(int slot);

}  // namespace KifuSlots
