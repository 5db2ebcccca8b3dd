// A growing run of bytes that can be written into before they count, which a
// string cannot offer without clearing the room first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

class ByteBuffer {
  public:
    // At least `room` bytes to write into after the last; Grow counts them.
    char* Room(std::size_t room) {
        if (size_ + room > capacity_) Reserve(std::max(size_ + room, 2 * capacity_));
        return bytes_.get() + size_;
    }
    void Grow(std::size_t written) { size_ += written; }
    void Append(std::string_view text) {
        if (text.empty()) return;
        std::memcpy(Room(text.size()), text.data(), text.size());
        size_ += text.size();
    }
    void Append(char c) {
        *Room(1) = c;
        ++size_;
    }
    std::string_view View() const { return {bytes_.get(), size_}; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    void Clear() { size_ = 0; }
    // Keeps the first `size` bytes (no more than there are).
    void Cut(std::size_t size) { size_ = std::min(size, size_); }

  private:
    void Reserve(std::size_t capacity) {
        std::unique_ptr<char[]> bytes(new char[capacity]);
        if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0, capacity_ = 0;
};
