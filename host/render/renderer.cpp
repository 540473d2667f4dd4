// The cairo renderer of drawing objects.
