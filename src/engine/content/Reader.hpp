#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/Json.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

// Turns JSON into plain values, and knows where in the document it is, so that a mistake can be pointed at.
class Reader {
public:
    // Content is read strictly: an unknown or repeated member is a mistake. Saved data, which another version may have
    // written, is read leniently: an unknown member is ignored and a null one counts as left out.
    enum class Mode { Strict, Lenient };

    // Goes into a member or an item for as long as it lives.
    class Step {
    public:
        Step(Reader& reader, std::string_view member);
        Step(Reader& reader, std::size_t index);
        ~Step() { reader.place.resize(outerLength); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Reader& reader;
        std::size_t outerLength;
    };

    explicit Reader(std::string place = {}, Mode mode = Mode::Strict) : place(std::move(place)), mode(mode) {}
    virtual ~Reader() = default;

    // Throws a `JsonError` that begins with the place.
    [[noreturn]] void Fail(std::string_view what) const;
    void OnUnknownField(const std::type_info& record) const;
    bool CountsAsLeftOut(const Json& value) const { return mode == Mode::Lenient && value.IsNull(); }

    void Read(const Json& from, bool& to) const;
    void Read(const Json& from, float& to) const;
    void Read(const Json& from, double& to) const;
    void Read(const Json& from, std::string& to) const;
    void Read(const Json& from, Vec2& to) const { ReadAxes(from, {&to.x, 2}); }
    void Read(const Json& from, Vec3& to) const { ReadAxes(from, {&to.x, 3}); }
    void Read(const Json& from, Vec4& to) const { ReadAxes(from, {&to.x, 4}); }
    void Read(const Json& from, Quat& to) const;
    void Read(const Json& from, Color& to) const;

    std::int64_t WholeNumber(const Json& from, std::int64_t min, std::int64_t max) const;
    const std::string& Text(const Json& from) const;
    const Json::Array& Items(const Json& from) const;
    const Json::Members& Members(const Json& from) const;

    // The object that `reference` names and that `accepts` takes; never null. Only content can hold references.
    using Accepts = bool (*)(const Object&);
    virtual Object& Resolve(const std::string& reference, Accepts accepts, const std::type_info& wanted);

private:
    void ReadAxes(const Json& from, std::span<float> to) const;

    std::string place;
    Mode mode;
};
