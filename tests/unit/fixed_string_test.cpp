// Fixed strings: random edits give the text a plain string cut to the capacity would hold.
#include "base/fixed_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <type_traits>

namespace {

// Plays random edits on a fixed string and on a plain string cut to the same capacity, and
// compares the two after each step. The generator is seeded with the run's number, so a failing
// seed and step can be repeated. Separate checks cover joining fixed strings with other text,
// where the result is not cut. The types must also stay trivially copyable, which the build itself
// enforces here.
static_assert(std::is_trivially_copyable_v<Word> && std::is_trivially_copyable_v<Line>);

// The text as a plain string would hold it: every edit cut to the capacity.
struct CutString {
    std::size_t capacity;
    std::string text;
    void Assign(std::string_view t) { text = std::string(t.substr(0, capacity)); }
    void Append(std::string_view t) {
        // Only what still fits is taken: with a capacity of 22 and 20 characters held, a text of 5
        // adds its first 2.
        if (text.size() < capacity) text += t.substr(0, capacity - text.size());
    }
};

std::string RandomText(std::mt19937& random, std::size_t longest) {
    std::string text(random() % (longest + 1), ' ');
    for (char& c : text) c = static_cast<char>('A' + random() % 4);
    return text;
}

template <std::size_t N>
void ExpectSame(const FixedString<N>& fixed, const CutString& model, int step) {
    ASSERT_EQ(fixed.view(), model.text) << "step " << step;
    ASSERT_EQ(fixed.size(), model.text.size()) << "step " << step;
    // Counting up to the terminator shows that it sits right behind the text, with no remains of a
    // longer earlier one.
    ASSERT_EQ(std::strlen(fixed.c_str()), model.text.size()) << "step " << step;
    ASSERT_EQ(fixed.empty(), model.text.empty()) << "step " << step;
}

template <std::size_t N>
void PlayRandomEdits(unsigned seed) {
    std::mt19937 random(seed);
    FixedString<N> fixed;
    CutString model{N, ""};
    for (int step = 0; step < 400; ++step) {
        // Up to five characters more than fit, so that edits also run into the capacity.
        std::string text = RandomText(random, N + 5);
        switch (random() % 8) {
            case 0:
                fixed = text, model.Assign(text);
                break;
            case 1:
                fixed += text, model.Append(text);
                break;
            case 2:
                // An empty text has no first character to append, so both sides take a Z.
                fixed += text.empty() ? 'Z' : text[0], model.Append(text.empty() ? "Z" : text.substr(0, 1));
                break;
            case 3: {
                // The length may pass the end of the text by design; truncating to more than is
                // held must change nothing.
                std::size_t length = random() % (N + 3);
                fixed.truncate(length);
                if (length < model.text.size()) model.text.resize(length);
                break;
            }
            case 4: {  // a view of its own text, shifted
                // An empty text would make the remainder a division by zero.
                std::size_t from = model.text.empty() ? 0 : random() % model.text.size();
                // Source and target overlap here, so the assignment must not overwrite characters
                // it has yet to read.
                fixed = fixed.view().substr(from);
                model.Assign(model.text.substr(from));
                break;
            }
            case 5:
                fixed.clear(), model.text.clear();
                break;
            case 6: {  // a copy compares equal, and unequal once either changes
                FixedString<N> copy = fixed;
                ASSERT_TRUE(copy == fixed);
                copy += "Q";
                // A full string drops the Q and the copy stays equal; with any room left it takes
                // the Q and differs.
                ASSERT_EQ(copy == fixed, fixed.size() == N);
                break;
            }
            default: {  // through a fixed string of another capacity
                // The text has at most N + 5 characters and fits whole in N + 7, so the cut
                // happens in the assignment to the narrower string.
                FixedString<N + 7> wider = text;
                fixed = wider, model.Assign(text);
                ASSERT_TRUE(fixed == std::string_view(model.text));
                break;
            }
        }
        ExpectSame(fixed, model, step);
    }
}

TEST(FixedString, RandomEditsCutAsAPlainStringWould) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
        // At a capacity of one, nearly every edit meets an empty or a full string.
        PlayRandomEdits<1>(seed);
        PlayRandomEdits<22>(seed);
        PlayRandomEdits<80>(seed);
    }
}

TEST(FixedString, ConcatenationGivesTheWholeText) {
    Word word = "LAMP";
    RoomName room = "Hall";
    EXPECT_EQ("the " + word + ".", "the LAMP.");
    EXPECT_EQ(room + " " + word, "Hall LAMP");
    EXPECT_EQ(std::string("in ") + room, "in Hall");
    // A Word holds 22 characters, so 8 of the 30 are dropped.
    EXPECT_EQ(Word(std::string(30, 'X')).view(), std::string(22, 'X'));
}

}  // namespace
