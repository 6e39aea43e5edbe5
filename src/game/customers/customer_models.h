#pragma once

#include "game/customers/customer.h"

// One class per character model, so that the pools, which keep one pool per type, keep one per
// model. They add nothing.
class CustomerFemale1 final : public Customer {};
class CustomerFemale2 final : public Customer {};
class CustomerFemale3 final : public Customer {};
class CustomerFemale4 final : public Customer {};
class CustomerFemale5 final : public Customer {};
class CustomerFemale6 final : public Customer {};
class CustomerFemale7 final : public Customer {};
class CustomerMale1 final : public Customer {};
class CustomerMale2 final : public Customer {};
class CustomerMale3 final : public Customer {};
class CustomerMale4 final : public Customer {};
class CustomerMale5 final : public Customer {};
class CustomerMale6 final : public Customer {};
class CustomerMale7 final : public Customer {};
