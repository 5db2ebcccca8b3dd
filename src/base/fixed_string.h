// Fixed-capacity strings: every game word, name and line has a capacity and
// anything longer is cut, never rejected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t N>
class FixedString {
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

    void assign(std::string_view text) { text_.assign(text.substr(0, N)); }

    FixedString& operator+=(std::string_view text) {
        if (text_.size() < N) text_.append(text.substr(0, N - text_.size()));
        return *this;
    }
    FixedString& operator+=(char c) {
        if (text_.size() < N) text_.push_back(c);
        return *this;
    }

    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }
    const char* c_str() const { return text_.c_str(); }

    std::size_t size() const { return text_.size(); }
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    char operator[](std::size_t i) const { return text_[i]; }
    char& operator[](std::size_t i) { return text_[i]; }
    void clear() { text_.clear(); }
    // Keeps the first `length` characters (all of them when there are fewer).
    void truncate(std::size_t length) {
        if (length < text_.size()) text_.resize(length);
    }

    friend bool operator==(const FixedString& a, const FixedString& b) { return a.text_ == b.text_; }
    friend bool operator==(const FixedString& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const FixedString& a, const char* b) { return a.view() == std::string_view(b); }

  private:
    std::string text_;
};

using Word = FixedString<22>;      // words, names, adjectives
using RoomName = FixedString<30>;  // room names
using Line = FixedString<80>;      // lines, descriptions, synonym lists

// Concatenation gives a plain string; the receiving fixed string cuts it.
template <std::size_t N>
std::string operator+(const FixedString<N>& a, std::string_view b) {
    return a.str() + std::string(b);
}
template <std::size_t N>
std::string operator+(std::string_view a, const FixedString<N>& b) {
    return std::string(a) + b.str();
}
template <std::size_t N>
std::string operator+(const char* a, const FixedString<N>& b) {
    return std::string(a) + b.str();
}
template <std::size_t N, std::size_t M>
std::string operator+(const FixedString<N>& a, const FixedString<M>& b) {
    return a.str() + b.str();
}
