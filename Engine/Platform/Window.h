#pragma once

#include "Engine/Platform/Application.h"

struct SDL_Renderer;

/// The SDL window and its renderer. A headless run makes neither until it first draws.
namespace Window {

/// Throws `std::runtime_error` when there is no display.
void Open(const Application::Options& options);
void Close();
/// Has its pixels counted again. On a display of another density they change while its size does not.
void ForgetSize();

SDL_Renderer* Renderer();

}  // namespace Window
