/*
 * Asks the subclass for its quads and adds each as two triangles, spanned by two axes that are
 * turned within a common plane. The quads are in world space already, so no transform is set.
 */
#include "engine/render/ParticleRenderer.hpp"

#include <array>

void ParticleRenderer::Draw(DrawList& list, const Viewpoint& view) {
    std::vector<ParticleQuad> quads;
    CollectQuads(quads);

    // On the overlay, Flat faces the view like Billboard.
    const bool level = facing == ParticleFacing::Flat && !overlay;
    const Vec3 right = level ? Direction::Right : view.rotation * Direction::Right;
    const Vec3 up = level ? Direction::Forward : view.rotation * Direction::Up;
    list.SetBlend(blend);
    for (const ParticleQuad& quad : quads) {
        // The heading's angle as seen in the plane: one along `up` gives 90 degrees, which turns
        // the sprite's x upwards. A quad's own angle is then ignored.
        const float angle = facing == ParticleFacing::Stretched
                                ? std::atan2(glm::dot(quad.heading, up), glm::dot(quad.heading, right))
                                : quad.angle * DegToRad;
        const Vec3 x = (right * std::cos(angle) + up * std::sin(angle)) * quad.size.x / 2.f;
        const Vec3 y = (up * std::cos(angle) - right * std::sin(angle)) * quad.size.y / 2.f;
        const DrawVertex a{quad.position - x - y, {0, 0}, quad.color};
        const DrawVertex b{quad.position + x - y, {1, 0}, quad.color};
        const DrawVertex c{quad.position + x + y, {1, 1}, quad.color};
        const DrawVertex d{quad.position - x + y, {0, 1}, quad.color};
        list.AddTriangles(std::array{a, b, c, a, c, d}, sprite.Get());
    }
}
