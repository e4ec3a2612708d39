#pragma once
// The notice that a link has no address (ui/AddressNotice.h), built as the last child of a
// screen's top canvas so it lies over everything: a dimmed layer with a card in the middle that
// holds the text; a tap on the card closes it. Hidden until told.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/AddressNotice.h"

namespace content {

ui::AddressNotice& BuildAddressNotice(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace content
