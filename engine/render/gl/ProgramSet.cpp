/*
 * Hands out the shader program for a feature mask, building it on first use and bringing its view
 * uniforms up to date. SetView only stores the values and raises a stamp; Use compares stamps and
 * uploads when they differ. A failed build is remembered and not tried again.
 */
#include "engine/render/gl/ProgramSet.h"

#include "engine/core/Log.h"

namespace engine::gl {

std::unique_ptr<ProgramSet> ProgramSet::Create(Dialect dialect, std::string& error) {
    std::unique_ptr<ProgramSet> set(new ProgramSet(dialect));
    Slot& full = set->slots_[kAllShaderFeatures];
    full.program = Program::Create(dialect, kAllShaderFeatures, error);
    if (!full.program) return nullptr;
    return set;
}

ProgramSet::~ProgramSet() = default;

void ProgramSet::SetView(const ViewUniforms& view) {
    view_ = view;
    ++viewStamp_;
    current_ = nullptr;
}

const Program* ProgramSet::Use(unsigned features) {
    // The mask is the index: textured with fog is 1 | 4 = 5, out of slots 0 to 15.
    Slot& slot = slots_[features & kAllShaderFeatures];
    if (!slot.program && !slot.failed) {
        std::string error;
        slot.program = Program::Create(dialect_, features, error);
        if (!slot.program) {
            slot.failed = true;
            Log::Error("renderer: shader with features ", features, ": ", error);
        }
    }
    if (!slot.program) return nullptr;
    if (current_ != slot.program.get()) {
        slot.program->Use();
        current_ = slot.program.get();
    }
    // Uniforms go to the current program, so this follows the bind. A new slot has stamp 0 while
    // viewStamp_ starts at 1, so its first use uploads.
    if (slot.viewStamp != viewStamp_) {
        Upload(*slot.program);
        slot.viewStamp = viewStamp_;
    }
    return slot.program.get();
}

void ProgramSet::Upload(const Program& p) const {
    p.Set("u_viewProjection", view_.viewProjection);
    p.Set("u_texture", 0);
    p.Set("u_flipV", view_.flipV ? 1 : 0);
    p.Set("u_cameraPosition", view_.cameraPosition);
    p.Set("u_lightDirection", view_.lightDirection);
    p.Set("u_lightColor", view_.lightColor);
    p.Set("u_ambient", view_.ambient);
    p.Set("u_fogRange", view_.fogRange);
    p.Set("u_fogColor", view_.fogColor);
}

}  // namespace engine::gl
