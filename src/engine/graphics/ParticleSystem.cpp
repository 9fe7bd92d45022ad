/*
 * Simulates particles in a flat space of their own and draws each as a sprite. `Play` and
 * `WhenEnabled` lead to `Begin`, which sets the clock and the first burst; each late frame then
 * moves the living particles and, while `_isEmitting` holds, adds those that `_due` has built up.
 * `Draw` changes nothing: it works out colour and place from each particle's age. Stopping ends
 * only the emission, while disabling also drops the particles.
 */
#include "engine/graphics/ParticleSystem.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/EffectsRandom.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;

float Within(Vec2 range) {
  return App::Get<EffectsRandom>().Range(range.x, range.y);
}

// `width` is the whole span, half to each side: a middle of 90 and a width of 360 give -90 to 270.
float Around(float middle, float width) {
  return Within({middle - (width / 2), middle + (width / 2)});
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Base<Renderer>();
  schema.Field("sprites", &ParticleSystem::_sprites);
  schema.Field("colors", &ParticleSystem::_colors);
  schema.Field("burst", &ParticleSystem::_burst);
  schema.Field("rate", &ParticleSystem::_rate);
  schema.Field("duration", &ParticleSystem::_duration);
  schema.Field("loop", &ParticleSystem::_loop);
  schema.Field("playOnEnable", &ParticleSystem::_playOnEnable);
  schema.Field("trails", &ParticleSystem::_trails);
  schema.Field("overlay", &ParticleSystem::_overlay);
  schema.Field("area", &ParticleSystem::_area);
  schema.Field("direction", &ParticleSystem::_direction);
  schema.Field("spread", &ParticleSystem::_spread);
  schema.Field("lifetime", &ParticleSystem::_lifetime);
  schema.Field("speed", &ParticleSystem::_speed);
  schema.Field("size", &ParticleSystem::_size);
  schema.Field("angle", &ParticleSystem::_angle);
  schema.Field("spin", &ParticleSystem::_spin);
  schema.Field("gravity", &ParticleSystem::_gravity);
  schema.Field("drag", &ParticleSystem::_drag);
  schema.Field("flutter", &ParticleSystem::_flutter);
  schema.Field("sizeOverLife", &ParticleSystem::_sizeOverLife);
  schema.Field("colorOverLife", &ParticleSystem::_colorOverLife);
  schema.Check([](const ParticleSystem& system) {
    if (system._sprites.empty()) {
      throw ContentError("particles need `sprites`");
    }
  });
  schema.Action("Play", &ParticleSystem::Play);
  schema.Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Owner().FindAllInChildren<ParticleSystem>()) {
    system->Begin();
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : Owner().FindAllInChildren<ParticleSystem>()) {
    system->_isEmitting = false;
  }
}

void ParticleSystem::WhenEnabled() {
  Renderer::WhenEnabled();
  if (_playOnEnable) {
    Begin();
  }
}

void ParticleSystem::WhenDisabled() {
  Renderer::WhenDisabled();
  _isEmitting = false;
  _particles.clear();
}

void ParticleSystem::EachLateFrame() {
  // Moving comes first, so a new particle stays at its starting point, with age 0, until the next
  // frame.
  Move(Time::Delta());
  if (_isEmitting) {
    Emit(Time::Delta());
  }
}

void ParticleSystem::Draw(DrawList& list) {
  for (const Particle& particle : _particles) {
    const Sprite& sprite = *_sprites[particle.sprite];
    // Scales the longer side to 1, so that a particle's size means that side: 200 by 100 becomes 1
    // by 0.5.
    const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
    const Color color = particle.color * _colorOverLife.Evaluate(particle.age / particle.lifetime);
    list.SetTransform(PlaceOf(particle));
    sprite.Draw(list, Rect::FromSize(-sprite.Pivot() * shape, shape), color);
  }
}

void ParticleSystem::Begin() {
  // Without sprites `NewParticle` would have nothing to pick from.
  _isEmitting = !_sprites.empty();
  _elapsed = 0;
  // Replaces whatever was still owed. The burst comes out at the next `Emit`, and particles
  // already in flight stay.
  _due = static_cast<float>(_burst);
  for (const Ref<Sprite>& sprite : _sprites) {
    sprite->GetTexture()->Prepare();
  }
}

void ParticleSystem::Emit(float seconds) {
  // Fractions carry over, so slow rates work at any frame rate. At a rate of 10 and frames of 0.25
  // s, the first owes 2.5, emits 2 and keeps 0.5; the next reaches 3 and emits 3.
  _due += _rate * seconds;
  const float count = std::floor(_due);
  _due -= count;
  // Particles beyond the limit are dropped, not put off, because `_due` has already been reduced.
  const int goal = std::min(ParticleCount() + static_cast<int>(count), kMostParticles);
  while (ParticleCount() < goal) {
    _particles.push_back(NewParticle());
  }

  _elapsed += seconds;
  if (_elapsed < _duration) {
    return;
  }
  _isEmitting = _loop;
  // Keeps the overshoot, so that loops do not drift: 1.25 s into a duration of 1 s, the next round
  // starts at 0.25 s. With no duration there are no rounds: a loop emits steadily at its rate
  // without repeating the burst, and without a loop emission ends after a single frame.
  if (_duration > 0) {
    _elapsed -= _duration;
    _due += static_cast<float>(_burst);
  }
}

void ParticleSystem::Move(float seconds) {
  // An exponential makes drag independent of the frame rate: two half steps slow a particle as
  // much as one whole step.
  const float slowing = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    // Velocity is in the particle's space, so gravity pulls along the object's own y axis and
    // turns with it.
    particle.velocity.y -= _gravity * seconds;
    particle.velocity *= slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& old) { return old.age >= old.lifetime; });
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
  Random& random = App::Get<EffectsRandom>();
  Particle particle;
  particle.birthplace = Owner().LocalToWorld();
  particle.position = {Around(0, _area.x), Around(0, _area.y)};
  const Vec2 heading = Rotate({1, 0}, Around(_direction, _spread));
  particle.velocity = heading * Within(_speed);
  particle.color = _colors.empty() ? Color::White() : random.Pick(_colors);
  particle.size = Within(_size);
  particle.angle = Within(_angle);
  particle.spin = Within(_spin);
  // `Draw` and `PlaceOf` divide by the lifetime, so a range that reaches zero is raised to one
  // physics step.
  particle.lifetime = std::max(Within(_lifetime), Time::kPhysicsStep);
  particle.sprite = random.Range(0, static_cast<int>(_sprites.size()));
  return particle;
}

Affine ParticleSystem::PlaceOf(const Particle& particle) const {
  const float size = particle.size * _sizeOverLife.Evaluate(particle.age / particle.lifetime);
  // Turning over with its own spin keeps each piece out of step with the others.
  const float face = std::cos(_flutter * particle.angle * kRadiansPerDegree);
  // With trails a particle stays in the space where it was born while the object moves on;
  // otherwise all of them follow the object. `face` squashes only the height, and is 1 when there
  // is no flutter.
  const Affine& space = _trails ? particle.birthplace : Owner().LocalToWorld();
  return space * Affine::From(Vec3(particle.position, 0), FromEuler({0, 0, particle.angle}),
                              {size, size * face, 1});
}

}  // namespace engine
