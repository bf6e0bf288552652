#pragma once

/// The typefaces of the interface.
enum class FontStyle { Body, Bold, Heading, Icons };
