#pragma once
// What a field loader needs besides its JSON: where it is (for error messages) and how to
// resolve references once the whole file is built.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Object;
class RefBase;

class LoadContext {
public:
    virtual ~LoadContext() = default;

    // Converts a referenced object to what the field accepts, or null when it cannot.
    using Accept = Object* (*)(Object*);

    // Resolves the reference later (targets may stand further down in the file).
    virtual void DeferReference(RefBase& field, const nlohmann::json& value, Accept accept) = 0;
    // Builds an asset written inline where a reference is expected ({"type": ...}).
    virtual Object* LoadInlineAsset(const nlohmann::json& value) = 0;

    // Records an error at the current place; loading goes on to report more, then fails.
    void Fail(const std::string& message);
    bool Failed() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    std::string Where() const;

    // The place of the value being loaded, for messages: "components[2] (Coin).speed".
    void Push(std::string part) { path_.push_back(std::move(part)); }
    void Pop() { path_.pop_back(); }

    std::string file;

private:
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
};

// Keeps a path part pushed for the lifetime of the scope.
class LoadScope {
public:
    LoadScope(LoadContext& ctx, std::string part) : ctx_(ctx) { ctx_.Push(std::move(part)); }
    ~LoadScope() { ctx_.Pop(); }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    LoadContext& ctx_;
};

}  // namespace engine
