#pragma once
// The prop, product and unlock tables. A prop id is the number under which the inventory counts a prop;
// -1 in a prop column means no prop.

#include "data/table_row.h"

// The props of the inventory: `key` stores the count, `back_up_key` marks it as initialised.
#define TR_PROP_PROP(C) \
  C(Int, id) C(String, note) C(String, name) C(Int, type) C(String, key) C(String, back_up_key) C(Int, default_num)
TR_TABLE(Prop_prop, "Prop_prop", TR_PROP_PROP)

// How each world (`id`) is unlocked; `name` is the preference key of its stored lock state.
#define TR_PROP_UNLOCK(C)                                                                           \
  C(Int, id) C(String, note) C(String, name) C(String, level) C(Int, key) C(Int, last_time)        \
  C(Int, unlock_type) C(Int, unlock_process) C(Int, unlock_level) C(Int, unlock_prop)
TR_TABLE(Prop_unlock, "Prop_unlock", TR_PROP_UNLOCK)

// Goods paid in diamonds; `count` is the price.
#define TR_PROP_TOKENSPRODUCT(C) C(Int, id) C(String, note) C(Int, count)
TR_TABLE(Prop_tokensproduct, "Prop_tokensproduct", TR_PROP_TOKENSPRODUCT)

// Store products: `count` of `prop_id`, or the Prop_gift bundle `gift_id` when that is not -1.
#define TR_PROP_PRODUCT(C)                                                                              \
  C(Int, id) C(String, note) C(String, name) C(Int, prop_id) C(Int, count) C(Int, gift_id)             \
  C(String, product_id_android) C(String, product_id_ios) C(Int, sence) C(String, default_price)       \
  C(String, china_price)
TR_TABLE(Prop_product, "Prop_product", TR_PROP_PRODUCT)

// Gift bundles of five slots; a slot whose prop is -1 grants nothing.
#define TR_PROP_GIFT(C)                                                                                    \
  C(Int, id) C(String, note) C(String, name) C(Int, prop_1) C(Int, count_1) C(Int, type_1) C(Int, prop_2) \
  C(Int, count_2) C(Int, type_2) C(Int, prop_3) C(Int, count_3) C(Int, type_3) C(Int, prop_4)             \
  C(Int, count_4) C(Int, type_4) C(Int, prop_5) C(Int, count_5) C(Int, type_5) C(Int, extend)
TR_TABLE(Prop_gift, "Prop_gift", TR_PROP_GIFT)

// A product table the game ships but never reads.
#define TR_PROP_CNPRODUCT(C)                                                                          \
  C(Int, id) C(String, note) C(Int, prop_id) C(Int, count) C(Int, gift_id) C(String, product_id_android) \
  C(String, default_price) C(Int, scene)
TR_TABLE(Prop_cnproduct, "Prop_cnproduct", TR_PROP_CNPRODUCT)
