// Draws templates, models and sprites side by side as a contact sheet.

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Stage.hpp"
#include "app/GameTypes.hpp"
#include "engine/core/Errors.hpp"
#include "engine/host/Engine.hpp"
#include "engine/scene/Resources.hpp"

namespace {

// The defaults here are also those of the command line, since `main` binds its options straight to
// these fields.
struct Request {
    std::vector<std::string> paths;
    std::string output = "preview.png";
    std::string content = MERGEHOLD_CONTENT_DIR;
    int cell = 240;
    int columns = 5;
    std::vector<float> headings{0};
    std::vector<float> moments{0};
    std::string ground = "#80c759";
    std::vector<std::string> captions;
    StageOptions stage;
};

// A path that exists stands for itself alone, even if longer ones begin with it; anything else is
// taken as a beginning and matched against all paths.
std::vector<std::string> Subjects(const std::string& start) {
    std::vector<std::string> found = Resources::Exists(start) ? std::vector{start} : Resources::AllPaths();
    std::erase_if(found, [&](const std::string& path) {
        // The order matters: an object is loaded only once its path has matched and is not a
        // scene's. An exact path goes through the same test, so one that cannot be shown ends in
        // the error below.
        return !path.starts_with(start) || path.starts_with("Scenes/") || !Stage::CanShow(*Resources::LoadObject(path));
    });
    if (found.empty()) throw FatalError(fmt::format("no template, model or sprite starts with \"{}\"", start));
    return found;
}

// Expects cells of `size` by `size` pixels. The row count is rounded up: 7 cells in 5 columns at
// 240 pixels make a sheet of 1200 x 480.
Bitmap Tile(const std::vector<Bitmap>& cells, int size, int columns) {
    const int count = static_cast<int>(cells.size());
    Bitmap sheet(std::min(columns, count) * size, (count + columns - 1) / columns * size);
    for (int i = 0; const Bitmap& cell : cells) {
        // Rows of pixels count from the bottom, so the first row of cells gets the highest offset.
        // In the sheet of 1200 x 480, cell 0 starts at y 240 and cell 5 at x 0, y 0.
        const int bottom = sheet.height - (i / columns + 1) * size;
        for (int y = 0; y < size; ++y) std::copy_n(&cell.At(0, y), size, &sheet.At(i % columns * size, bottom + y));
        ++i;
    }
    return sheet;
}

void Run(Request request) {
    const std::optional<Color> ground = Color::Parse(request.ground);
    if (!ground) throw FatalError(fmt::format("\"{}\" is not a colour", request.ground));
    request.stage.ground = *ground;

    // The screen is exactly one cell, which `Tile` relies on. The engine has to exist before
    // resources are looked up, and the game's types are registered before any object is loaded.
    Engine engine({.contentFolders = {request.content}, .width = request.cell, .height = request.cell});
    RegisterGameTypes();
    Stage stage(engine, request.stage);

    std::vector<std::string> subjects;
    for (const std::string& start : request.paths) std::ranges::copy(Subjects(start), std::back_inserter(subjects));
    // Checked before the first picture is taken. Captions go by subject, not by picture, and a
    // subject found through two of the paths counts twice.
    if (!request.captions.empty() && request.captions.size() != subjects.size()) {
        throw FatalError(fmt::format("{} captions for {} subjects", request.captions.size(), subjects.size()));
    }

    std::vector<Bitmap> cells;
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const std::string& path = subjects[i];
        // Without a slash `rfind` gives npos, npos + 1 is 0, and the whole path becomes the name.
        const std::string name = request.captions.empty() ? path.substr(path.rfind('/') + 1) : request.captions[i];
        // Moments change fastest, then headings, then subjects. So 3 headings at 2 moments give 6
        // pictures in a row for each subject, and 6 columns put each subject on its own line.
        for (const float heading : request.headings) {
            for (const float seconds : request.moments) {
                const std::string caption = request.moments.size() > 1 ? fmt::format("{} {}s", name, seconds) : name;
                cells.push_back(stage.Shoot(*Resources::LoadObject(path), caption, heading, seconds));
            }
        }
    }
    Tile(cells, request.cell, request.columns).SavePng(request.output);
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App app("Draws templates, models and sprites as a contact sheet. The yellow numbers count triangles.");
    // Holds for the options added after it, so this line has to come first. The delimiter lets one
    // argument carry a list, such as `--turn 0,90,180`.
    app.option_defaults()->always_capture_default()->delimiter(',');
    app.add_option("paths", request.paths, "Resource paths, or their beginnings")->required();
    app.add_option("-o,--output", request.output, "The PNG file to write");
    app.add_option("--content", request.content, "The content folder");
    app.add_option("--cell", request.cell, "Pixels across one picture")->check(CLI::Range(16, 2048));
    // `Tile` divides by this, so zero must not get through.
    app.add_option("--columns", request.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--span", request.stage.span, "World units across one picture; 0 fits each subject");
    app.add_option("--pitch", request.stage.pitch, "How steeply the camera looks down");
    // Takes one argument each time it is given, so that a resource path behind it is not swallowed
    // as another heading.
    app.add_option("--turn", request.headings, "Headings, a picture each; 180 faces the camera")
        ->allow_extra_args(false);
    app.add_option("--at", request.moments, "Seconds after appearing, a picture each")->allow_extra_args(false);
    app.add_option("--trigger", request.stage.trigger, "An animator trigger to set on appearing");
    app.add_option("--ground", request.ground, "The colour of the ground");
    app.add_option("--captions", request.captions, "Captions in place of the resource names, a subject each, in order")
        ->allow_extra_args(false);
    // The leading "!" makes the flag store false.
    app.add_flag("!--no-counts", request.stage.countTriangles, "Leave out the triangle counts");
    CLI11_PARSE(app, argc, argv);

    try {
        Run(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
