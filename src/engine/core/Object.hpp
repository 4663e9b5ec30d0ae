#pragma once

#include <cstdint>

// The base of whatever a `Ref` can point at: scene objects, components and assets. Main thread only.
class Object {
public:
    // A slot in the table of live objects. Its generation moves on when the object dies.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsLive() const { return generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Id GetId() const { return id; }

    // Runs once the content file holding this object, and every file it refers to, has been read. Throw a
    // `ContentError` for data that cannot work; the loader adds the file and the place.
    virtual void Validate() const {}

private:
    static const std::uint32_t* generations;

    Id id;
};
