// What an application built on the runtime provides.
#pragma once

#include "runtime/description.h"

// The application's start-up routine; the runtime calls it once on the UI thread.
int StartUp();

// The application's window description.
const runtime::ApplicationDescription& ApplicationWindows();
