#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// Damages content files the ways they get damaged: flipped bytes, a cut-off end, two files
// spliced together, a stray token, a value of the wrong kind where a field expects another.
// Seeded, so the same seed gives the same inputs on every machine.
class ContentMutator {
  public:
    explicit ContentMutator(uint64_t seed);

    // A damaged copy of `text`, with one to four changes; `other` is spliced from now and then.
    std::string Mutate(const std::string& text, const std::string& other);

    uint64_t Next();
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }

  private:
    void FlipBit(std::string& text);
    void PutToken(std::string& text);
    void Truncate(std::string& text);
    void DeleteRange(std::string& text);
    void DuplicateRange(std::string& text);
    void Splice(std::string& text, const std::string& other);
    // Parses `text` and changes one value: the wrong kind, an extreme number, a member removed,
    // another value of the file moved there. Byte damage instead when `text` is not JSON.
    void ChangeValue(std::string& text, const std::string& other);
    nlohmann::json WrongValue(const nlohmann::json& doc, const nlohmann::json& otherDoc);

    uint64_t state_;
};
