#!/usr/bin/env node
// Writes the sheets of the number games from their tables: node assets/art/numbers/gen/numbers.mjs
import * as mathematicsbox from './mathematicsbox.mjs';
import * as mathsequation from './mathsequation.mjs';
import * as whatcomesnext from './whatcomesnext.mjs';
import * as sortmath from './sortmath.mjs';
import * as missingnumber from './missingnumber.mjs';

for (const sheet of [mathematicsbox, mathsequation, whatcomesnext, sortmath, missingnumber]) console.log('wrote', sheet.build());
