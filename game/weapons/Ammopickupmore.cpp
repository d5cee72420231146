#include "game/weapons/Ammopickupmore.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Ammopickupmore, Behaviour) {
    type.Field("enter", &Ammopickupmore::enter)
        .Field("i", &Ammopickupmore::i)
        .Field("minigun", &Ammopickupmore::minigun)
        .Field("rpg", &Ammopickupmore::rpg)
        .Field("grannyicon", &Ammopickupmore::grannyicon)
        .Field("zombieicon", &Ammopickupmore::zombieicon)
        .Field("granny", &Ammopickupmore::granny)
        .Field("zombie", &Ammopickupmore::zombie);
}
