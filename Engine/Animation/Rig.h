#pragma once

#include "Engine/Render/Sprite.h"

struct RigData;

/// A rig file as a field's value; may be empty. Each file is compiled once and lives as long as the program.
class Rig {
public:
    Rig() = default;

    /// Throws `ContentError`. Any thread may call it.
    static Rig Follow(const Data& reference);
    static List<Rig> Match(const Data& reference, const FieldContext& context);

    /// The piece whose pivot stands on a skeleton's node.
    const Piece& Origin() const;

    explicit operator bool() const { return data; }
    const RigData& operator*() const;
    const RigData* operator->() const { return &**this; }
    bool operator==(const Rig&) const = default;

private:
    explicit Rig(const RigData& data) : data(&data) {}

    const RigData* data = nullptr;
};
