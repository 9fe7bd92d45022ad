#pragma once

#include <vector>

#include "engine/graphics/Curve.h"
#include "engine/graphics/Gradient.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Throws out small pictures that fly, fall and fade: confetti, puffs, splashes, sparkles. Lengths
/// are in its object's space. A pair of numbers is a range from which each particle picks.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  /// Each of these also reaches the systems below its object.
  void Play();
  /// Emits no more; the particles in flight live out their time.
  void Stop();

  /// Emitting, or with particles in flight.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  bool IsOverlay() const override { return _overlay; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachLateFrame() override;
  void Draw(DrawList& list) override;

 private:
  struct Particle {
    Affine birthplace;  ///< The object's space at the time.
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
    int sprite = 0;
  };

  void Begin();
  void Emit(float seconds);
  void Move(float seconds);
  Particle NewParticle() const;
  Affine PlaceOf(const Particle& particle) const;

  std::vector<Ref<Sprite>> _sprites;
  std::vector<Color> _colors;
  int _burst = 0;
  float _rate = 0;
  float _duration = 0;
  bool _loop = false;
  bool _playOnEnable = true;
  bool _trails = false;
  bool _overlay = false;
  Vec2 _area;
  float _direction = 90;
  float _spread = 360;
  Vec2 _lifetime{1};
  Vec2 _speed;
  Vec2 _size{1};
  Vec2 _angle;
  Vec2 _spin;
  float _gravity = 0;
  float _drag = 0;
  float _flutter = 0;
  Curve _sizeOverLife{1.0F};
  Gradient _colorOverLife;

  bool _isEmitting = false;
  float _elapsed = 0;
  float _due = 0;  ///< Particles that are owed, with their fractions.
  std::vector<Particle> _particles;
};

}  // namespace engine
