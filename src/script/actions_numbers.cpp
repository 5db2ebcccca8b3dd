// The number actions: the author's flags, counters and variables, and the
// numbers typed as the words of a command.
#include <cstdint>
#include <string_view>

#include "script/actions.h"

int16_t* VariableSlot(int index) {
    if (index < 0 || index >= static_cast<int>(world.variables.size())) return nullptr;
    return &world.variables[static_cast<std::size_t>(index)];
}

void StoreInVariable(int index, int value) {
    if (int16_t* slot = VariableSlot(index)) *slot = Wrap16(value);
}

void SetFlag(int index, bool value) {
    if (index >= 0 && index < static_cast<int>(world.flags.size()))
        world.flags[static_cast<std::size_t>(index)] = value;
}

void FlipFlag(int index) {
    if (index >= 0 && index < static_cast<int>(world.flags.size()))
        world.flags[static_cast<std::size_t>(index)] = !world.flags[static_cast<std::size_t>(index)];
}

void SetCounter(int index, int16_t value) {
    if (index >= 0 && index < static_cast<int>(world.counters.size()))
        world.counters[static_cast<std::size_t>(index)] = value;
}

void AddToVariable(int index, int amount) {
    if (int16_t* slot = VariableSlot(index)) *slot = Add16(*slot, amount);
}

// Variable index gains (sign +1) or loses (sign -1) the value of variable other.
void AddVariables(int index, int other, int sign) {
    const int16_t* from = VariableSlot(other);
    if (from) AddToVariable(index, sign * *from);
}

void RollVariable(int index, int16_t highest) {
    StoreInVariable(index, RandomBelow(static_cast<int>(highest) + 1));
}

namespace {

// A decimal integer, perhaps signed, kept to its low 16 bits; a word that is
// no number, or too large for 32 bits, gives 0.
int16_t NumeralValue(std::string_view word) {
    std::size_t i = 0;
    bool negative = false;
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
        negative = word[0] == '-';
        i = 1;
    }
    if (i == word.size()) return 0;
    long long value = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return 0;
        value = value * 10 + (word[i] - '0');
        if (value > 2147483648LL) return 0;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return 0;
    return Wrap16(value);
}

}  // namespace

void StoreNumeral(int index, const Word* word) {
    StoreInVariable(index, word ? NumeralValue(word->view()) : 0);
}
