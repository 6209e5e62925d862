#pragma once

#include "platform/render/Mesh.h"

namespace dm::art {

enum class BeardPiece { Long, Short, Goatee, Moustache };

/// The head with its face and hair, in the skin's colours. Hair lies flat unless he is `bareheaded`.
Mesh MakeHead(bool bareheaded);

/// White, to be tinted.
Mesh MakeBeard(BeardPiece piece);

/// Binds a mesh modelled round a life-sized skull to the head, and enlarges it as the head is.
Mesh OnHead(Mesh mesh);

} // namespace dm::art
