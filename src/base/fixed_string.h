// Fixed-capacity strings: every game word, name and line has a capacity and
// anything longer is cut, never rejected.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// The text lives inline with its length and a NUL after it: copying one is a
// plain copy of its bytes, and none is ever allocated. The bytes past the NUL
// are not part of the text (never compare or store a FixedString's bytes whole).
template <std::size_t N>
class FixedString {
    static_assert(N < 256, "the length is kept in one byte");

  public:
    static constexpr std::size_t capacity = N;

    FixedString() = default;
    FixedString(const char* text) { assign(std::string_view(text)); }
    FixedString(std::string_view text) { assign(text); }
    FixedString(const std::string& text) { assign(std::string_view(text)); }
    template <std::size_t M>
    FixedString(const FixedString<M>& other) {
        assign(other.view());
    }

    FixedString& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    FixedString& operator=(const char* text) {
        assign(std::string_view(text));
        return *this;
    }
    FixedString& operator=(const std::string& text) {
        assign(std::string_view(text));
        return *this;
    }
    template <std::size_t M>
    FixedString& operator=(const FixedString<M>& other) {
        assign(other.view());
        return *this;
    }

    void assign(std::string_view text) {
        std::size_t length = text.size() < N ? text.size() : N;
        // memmove: the text may be a view of this very string.
        if (length) std::memmove(text_, text.data(), length);
        SetSize(length);
    }

    FixedString& operator+=(std::string_view text) {
        std::size_t room = N - size_;
        std::size_t length = text.size() < room ? text.size() : room;
        if (length) std::memmove(text_ + size_, text.data(), length);
        SetSize(size_ + length);
        return *this;
    }
    FixedString& operator+=(char c) {
        if (size_ < N) {
            text_[size_] = c;
            SetSize(size_ + 1u);
        }
        return *this;
    }

    std::string_view view() const { return std::string_view(text_, size_); }
    operator std::string_view() const { return view(); }
    const char* c_str() const { return text_; }

    std::size_t size() const { return size_; }
    std::size_t length() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t i) const { return text_[i]; }
    char& operator[](std::size_t i) { return text_[i]; }
    void clear() { SetSize(0); }
    // Keeps the first `length` characters (all of them when there are fewer).
    void truncate(std::size_t length) {
        if (length < size_) SetSize(length);
    }

    friend bool operator==(const FixedString& a, const FixedString& b) { return a.view() == b.view(); }
    friend bool operator==(const FixedString& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const FixedString& a, const std::string& b) {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const FixedString& a, const char* b) { return a.view() == std::string_view(b); }

  private:
    void SetSize(std::size_t length) {
        size_ = static_cast<unsigned char>(length);
        text_[length] = '\0';
    }

    char text_[N + 1] = {};
    unsigned char size_ = 0;
};

using Word = FixedString<22>;      // words, names, adjectives
using RoomName = FixedString<30>;  // room names
using Line = FixedString<80>;      // lines, descriptions, synonym lists

// Concatenation gives a plain string; the receiving fixed string cuts it.
template <std::size_t N>
std::string operator+(const FixedString<N>& a, std::string_view b) {
    std::string joined(a.view());
    joined += b;
    return joined;
}
template <std::size_t N>
std::string operator+(std::string_view a, const FixedString<N>& b) {
    std::string joined(a);
    joined += b.view();
    return joined;
}
template <std::size_t N>
std::string operator+(const char* a, const FixedString<N>& b) {
    return std::string_view(a) + b;
}
template <std::size_t N, std::size_t M>
std::string operator+(const FixedString<N>& a, const FixedString<M>& b) {
    return a + b.view();
}
