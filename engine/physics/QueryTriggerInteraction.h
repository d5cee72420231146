#pragma once

// Whether a query reports trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };
