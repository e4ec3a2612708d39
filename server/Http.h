#pragma once
// cpp-httplib as the server uses it: one translation unit's view of its limits, shared by the
// server and its tests so both see the same class layout.
//
// A school's devices keep their connections open, so the accept queue is deep and each kept
// connection is served by a pool thread (the pool is sized by --threads).
#ifndef CPPHTTPLIB_LISTEN_BACKLOG
#define CPPHTTPLIB_LISTEN_BACKLOG 1024
#endif
#include <httplib.h>
